/*
 * Turns rings and outlines into facets, and reads the options that shape them. The makers of
 * shapes take sizes and counts from a ShapeSource, then build through Loft, Cap, Fill and Extrude,
 * which hand their faces to Add, where degenerate ones are dropped. The order of a face's points
 * decides which way it looks, so the methods reverse points wherever a face must look the other
 * way. Values out of range are reported through the node they came from.
 */
#include "platform/model/shape.h"

#include <fmt/core.h>

namespace Marrowvale {
namespace {

// Compared with the length of AreaVector, which is twice the area.
constexpr float kNoArea = 1e-9f;
constexpr float kSamePoint = 1e-5f;
constexpr int kLargestCount = 500;
constexpr float kCoarseSegments = 0.55f;

// Positive for a left turn as seen from +Z: (0, 0), (1, 0), (1, 1) gives 1.
float Turn(Vector3 a, Vector3 b, Vector3 c) {
    return Cross(b - a, c - a).z;
}

// An ear is a corner that does not turn inward and whose triangle holds no other point, even on
// its border. Points are compared by value, so a repeat of one of the three corners does not block
// it.
bool IsEar(const Polygon& outline, std::size_t index) {
    const std::size_t count = outline.size();
    const Vector3 a = outline[(index + count - 1) % count];
    const Vector3 b = outline[index];
    const Vector3 c = outline[(index + 1) % count];
    return Turn(a, b, c) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Vector3 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                      Turn(c, a, p) >= 0;
           });
}

// Orders the outline counterclockwise as seen from +Z, so that either order may be written; IsEar
// and Loft depend on it.
Polygon AtDepth(Polygon outline, float z) {
    if (AreaVector(outline).z < 0) std::reverse(outline.begin(), outline.end());
    for (Vector3& point : outline) point.z = z;
    return outline;
}

}  // namespace

Vector3 AreaVector(const Polygon& polygon) {
    Vector3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        // The fan's signed areas cancel where it leaves a concave outline, so that works too. A
        // unit square gives (0, 0, 2).
        sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum;
}

void Shape::Add(Polygon points, int band, int stripe) {
    const auto same = [](Vector3 a, Vector3 b) { return Distance(a, b) < kSamePoint; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // unique compares neighbours only, so the last point is checked against the first here.
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    if (AreaVector(points).Length() > kNoArea) facets.push_back({std::move(points), band, stripe});
}

void Shape::Loft(const std::vector<Polygon>& rings, bool closed) {
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Polygon& low = rings[band];
        const Polygon& high = rings[band + 1];
        // A ring of 5 points makes 5 faces when closed and 4 when open, where last and first are
        // not joined.
        for (std::size_t i = 0; i + (closed ? 0 : 1) < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            Add({low[i], low[next], high[next], high[i]}, static_cast<int>(band), static_cast<int>(i));
        }
    }
}

void Shape::Cap(const std::vector<Polygon>& rings) {
    // Reversed to face down. This end shares band 0 with the lowest wall, while the upper end gets
    // a band of its own: 2 after walls 0 and 1.
    Add({rings.front().rbegin(), rings.front().rend()});
    Add(rings.back(), static_cast<int>(rings.size()) - 1);
}

// Cuts off one ear at a time, so n points take n - 2 rounds.
void Shape::Fill(const Polygon& outline, float z) {
    Polygon left = AtDepth(outline, z);
    while (left.size() >= 3) {
        // If no corner qualifies, the search stops at the last one and cuts it regardless, so the
        // loop still ends.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(left, ear)) ++ear;
        Add({left[(ear + left.size() - 1) % left.size()], left[ear], left[(ear + 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void Shape::Extrude(Polygon outline, float back, float front) {
    const std::size_t first = facets.size();
    Fill(outline, back);
    // Fill makes faces that look toward +Z, so the back is turned round, starting at `first` to
    // leave earlier facets alone.
    for (std::size_t i = first; i < facets.size(); ++i) {
        std::reverse(facets[i].points.begin(), facets[i].points.end());
    }
    Fill(outline, front);
    Loft({AtDepth(outline, back), AtDepth(outline, front)});
}

Vector3 ShapeSource::Size(int least, int most) const {
    std::vector<float> numbers = ReadNumbers(value, least, most);
    if (*std::min_element(numbers.begin(), numbers.end()) < 0) value.Expected("a size that is not negative");
    // [2, 3] becomes (2, 3, 3).
    numbers.resize(3, numbers.back());
    return {numbers[0], numbers[1], numbers[2]};
}

float ShapeSource::Number(std::string_view option, float fallback) const {
    const Node* node = part.Find(option);
    return node ? node->AsFloat() : fallback;
}

float ShapeSource::Positive(std::string_view option, float fallback) const {
    const Node* node = part.Find(option);
    if (node && node->AsFloat() <= 0) node->Expected("a number above 0");
    return Number(option, fallback);
}

int ShapeSource::Count(std::string_view option, int fallback, int least) const {
    const Node* node = part.Find(option);
    // The fallback is not held to `least`, so a caller can use 0 for an option that was not given.
    return node ? ReadCount(*node, least) : fallback;
}

int ShapeSource::Segments(std::string_view option, int fallback, int least) const {
    const int count = Count(option, fallback);
    if (detail == MeshDetail::Fine) return count;
    // 8 with a least of 3 becomes 5. A count already below `least` is not raised: 2 stays 2.
    return std::max(std::min(count, least), CeilToInt(static_cast<float>(count) * kCoarseSegments));
}

bool ShapeSource::Flag(std::string_view option, bool fallback) const {
    const Node* node = part.Find(option);
    return node ? node->AsBool() : fallback;
}

int ShapeSource::Choice(std::string_view option, std::initializer_list<std::string_view> names) const {
    const Node* node = part.Find(option);
    if (!node) return 0;
    const auto found = std::find(names.begin(), names.end(), node->AsString());
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string listed;
    for (const std::string_view name : names) listed.append(listed.empty() ? "" : ", ").append(name);
    // No value is returned after this, which relies on Expected not coming back.
    node->Expected("one of " + listed);
}

std::vector<float> ReadNumbers(const Node& node, int least, int most) {
    std::vector<float> numbers;
    if (node.IsList()) {
        for (const Node& entry : node.AsList()) numbers.push_back(entry.AsFloat());
    } else {
        numbers.push_back(node.AsFloat());
    }
    if (std::ssize(numbers) < least || std::ssize(numbers) > most) {
        node.Expected(least == most ? fmt::format("{} numbers", least)
                                    : fmt::format("{} to {} numbers", least, most));
    }
    return numbers;
}

Vector3 ReadPoint(const Node& node) {
    const std::vector<float> numbers = ReadNumbers(node, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Polygon ReadOutline(const Node& node, std::size_t least) {
    Polygon outline;
    for (const Node& entry : node.AsList()) {
        const std::vector<float> pair = ReadNumbers(entry, 2, 2);
        outline.push_back({pair[0], pair[1], 0});
    }
    if (outline.size() < least) node.Expected(fmt::format("at least {} points", least));
    return outline;
}

int ReadCount(const Node& node, int least) {
    const int count = node.AsInt();
    if (count < least || count > kLargestCount) {
        node.Expected(fmt::format("a count from {} to {}", least, kLargestCount));
    }
    return count;
}

}  // namespace Marrowvale
