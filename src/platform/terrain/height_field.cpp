#include "platform/terrain/height_field.h"

#include <utility>

namespace Marrowvale {
namespace {

/// Narrows [enter, leave] to where a coordinate that starts at `origin` lies between `low` and `high`.
bool ClipToSlab(float origin, float speed, float low, float high, float& enter, float& leave) {
    if (speed == 0) return origin >= low && origin <= high;
    const float first = (low - origin) / speed;
    const float second = (high - origin) / speed;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    return enter <= leave;
}

/// The distances at which a ray crosses one family of grid lines, in order.
class Crossings {
public:
    /// `origin` and `speed` count lines.
    Crossings(double origin, double speed, double from) {
        if (speed == 0) return;
        const double start = origin + speed * from;
        next = ((speed > 0 ? std::floor(start) + 1 : std::ceil(start) - 1) - origin) / speed;
        gap = 1 / std::abs(speed);
    }

    double Next() const { return next; }
    void PassUpTo(double distance) {
        if (next <= distance) next += gap;
    }

private:
    double next = kInfinity;
    double gap = 0;
};

}  // namespace

/// The plane of one triangle, at one point of it.
struct HeightField::Facet {
    float height;
    float rise_x;  // over a whole cell
    float rise_z;
};

HeightField::HeightField(Vector2 corner, int cells, float spacing, std::vector<float> values)
    : cells(cells), spacing(spacing), heights(std::move(values)) {
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    const float side = static_cast<float>(cells) * spacing;
    bounds = {{corner.x, *lowest, corner.y}, {corner.x + side, *highest, corner.y + side}};
}

Vector3 HeightField::SmoothNormal(int column, int row) const {
    const Vector3 along_x = Point(std::min(column + 1, cells), row) - Point(std::max(column - 1, 0), row);
    const Vector3 along_z = Point(column, std::min(row + 1, cells)) - Point(column, std::max(row - 1, 0));
    return Cross(along_z, along_x).Normalized();
}

HeightField::Facet HeightField::FacetAt(float x, float z) const {
    const auto locate = [this](float offset) {
        // Written so that NaN lands on the first cell too.
        const float place = offset > 0 ? std::min(offset / spacing, static_cast<float>(cells)) : 0;
        const int cell = std::min(static_cast<int>(place), cells - 1);
        return std::pair(cell, place - static_cast<float>(cell));
    };
    const auto [column, u] = locate(x - bounds.min.x);
    const auto [row, v] = locate(z - bounds.min.z);
    const float first = At(column, row);
    const float across = At(column + 1, row + 1) - first;
    const float rise_x = u >= v ? At(column + 1, row) - first : across - (At(column, row + 1) - first);
    const float rise_z = across - rise_x;
    return {first + rise_x * u + rise_z * v, rise_x, rise_z};
}

float HeightField::HeightAt(float x, float z) const {
    return FacetAt(x, z).height;
}

Vector3 HeightField::NormalAt(float x, float z) const {
    const Facet facet = FacetAt(x, z);
    return Vector3{-facet.rise_x, spacing, -facet.rise_z}.Normalized();
}

std::optional<float> HeightField::Raycast(const Ray& ray, float length) const {
    const Vector3 origin = ray.origin;
    const Vector3 direction = ray.direction;
    if (direction.x == 0 && direction.z == 0) {
        if (direction.y >= 0 || !Covers(origin.x, origin.z)) return std::nullopt;
        const float drop = origin.y - HeightAt(origin.x, origin.z);
        return drop >= 0 && drop <= length ? std::optional(drop) : std::nullopt;
    }

    // The slack keeps level ground, whose box has no height, from slipping between two roundings.
    constexpr float kSlack = 1;
    float enter = 0;
    float leave = length;
    if (!origin.IsFinite() || !direction.IsFinite() ||
        !ClipToSlab(origin.x, direction.x, bounds.min.x, bounds.max.x, enter, leave) ||
        !ClipToSlab(origin.z, direction.z, bounds.min.z, bounds.max.z, enter, leave) ||
        !ClipToSlab(origin.y, direction.y, bounds.min.y - kSlack, bounds.max.y + kSlack, enter, leave)) {
        return std::nullopt;
    }

    // Between two crossings of a column, row or diagonal the ray is over one triangle, so its clearance above
    // the ground changes linearly.
    const Vector3 start = (origin - bounds.min) / spacing;
    const Vector3 speed = direction / spacing;
    Crossings families[] = {
        {start.x, speed.x, enter}, {start.z, speed.z, enter}, {start.x - start.z, speed.x - speed.z, enter}};
    const auto clearance_at = [&](float distance) {
        const Vector3 point = ray.At(distance);
        return point.y - HeightAt(point.x, point.z);
    };
    for (float clearance = clearance_at(enter); enter < leave;) {
        double next = leave;
        for (const Crossings& family : families) next = std::min(next, family.Next());
        for (Crossings& family : families) family.PassUpTo(next);
        const auto reached = static_cast<float>(next);
        const float next_clearance = clearance_at(reached);
        if (clearance >= 0 && next_clearance < 0) {
            return Lerp(enter, reached, clearance / (clearance - next_clearance));
        }
        enter = reached;
        clearance = next_clearance;
    }
    return std::nullopt;
}

}  // namespace Marrowvale
