/*
 * Turns ground rings, rectangles, pools of light and eye-facing cards into one growing pair of
 * vertex and index lists. Rings, rectangles and pools go through AddSheet, which asks a callback
 * for the place and colour of each grid corner and drapes the result over the ground, while cards
 * push four corners of their own. Indices count from the start of the shared vertex list, so
 * shapes can follow one another in any order, but the two lists have to be emptied together.
 */
#include "platform/render/passes/flat_shapes.h"

#include "platform/render/ground_marks.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kLift = 0.04f;
constexpr float kCellLength = 1.5f;  // short enough to follow the terrain
constexpr int kMostCells = 96;
constexpr int kFewestRingCells = 28;
constexpr float kDashShare = 0.62f;
constexpr float kFillAtCenter = 0.45f;

// The colour is scaled by its alpha alone, and the stored alpha by `cover` as well. A cover of 0
// therefore keeps the colour with zero alpha, which a premultiplied blend adds without hiding
// anything.
std::uint32_t Premultiplied(Color color, float cover = 1) {
    return color.Shaded(color.a).WithAlpha(color.a * cover).Packed();
}

// A length of 6 m gives 4 cells; 200 m would need 134 and is held at 96, so its cells grow to
// about 2.1 m. At least one cell comes back even for length 0, which keeps AddSheet from dividing
// by zero.
int CellsAlong(float length, int fewest = 1) {
    return Clamp(CeilToInt(length / kCellLength), fewest, kMostCells);
}

/// The level unit vector at a share of a full turn.
Vector3 Spoke(float turn) {
    return {std::sin(turn * 2 * kPi), 0, std::cos(turn * 2 * kPi)};
}

/// A mark's own level axes, in metres.
struct MarkSpace {
    // The line is held to the half extents so that `inner` can't turn negative: half extents of 1
    // by 0.5 with a line of 0.8 give a line of 0.5 and an inner part of 0.5 by 0.
    MarkSpace(const GroundMark& mark, Vector2 half_size)
        : center(mark.Position()),
          heading(Quaternion::LookRotation(mark.Object().Forward().Flat())),
          extents{std::abs(half_size.x * mark.Object().World().scale.x), 0,
                  std::abs(half_size.y * mark.Object().World().scale.z)},
          line(std::min({mark.line_width, extents.x, extents.z})),
          inner(extents - Vector3{line, 0, line}) {}

    Vector3 At(Vector3 offset) const { return center + heading * offset; }

    // Keep this order: members are initialised as declared, `line` reads `extents`, and `inner`
    // reads both.
    Vector3 center;
    Quaternion heading;
    Vector3 extents;
    float line;
    Vector3 inner;  // the extents within the line
};

}  // namespace

template <class Corner>
void FlatShapes::AddSheet(int columns, int rows, Corner corner) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // The quad goes in before its first corner is pushed, so the vertex count is that
            // corner's own index. The last row and column start no quad. A sheet of 2 by 1 has
            // rows of 3 corners, and its first quad is 0, 1, 4 and 0, 4, 3.
            if (row < rows && column < columns)
                AddQuad(static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(columns + 1));
            const auto [place, color] = corner(static_cast<float>(column) / static_cast<float>(columns),
                                               static_cast<float>(row) / static_cast<float>(rows));
            vertices.push_back({OnSurface(place), {}, color});
        }
    }
}

void FlatShapes::AddRing(const GroundRing& ring) {
    const MarkSpace space(ring, {ring.radius, ring.radius});
    const float radius = std::max(space.extents.x, space.extents.z);
    // Twice the circumference goes in, so cells along the rim are about half the usual length: a
    // radius of 5 m gives 42 cells of 0.75 m.
    const int around = CellsAlong(4 * kPi * radius, kFewestRingCells);
    if (ring.fill.a > 0) {
        AddSheet(around, CellsAlong(radius), [&](float turn, float out) {
            const Color fill = ring.fill.WithAlpha(ring.fill.a * Lerp(kFillAtCenter, 1, out * out));
            return std::pair(space.At(Scale(Spoke(turn), space.inner) * out), Premultiplied(fill));
        });
    }
    // No dashes means one arc that takes the full turn.
    const int arcs = std::max(ring.dashes, 1);
    const float arc_share = ring.dashes > 0 ? kDashShare : 1;
    for (int arc = 0; arc < arcs; ++arc) {
        // Cells are shared among the arcs and rounded up, so 28 cells over 5 dashes make 6 each.
        AddSheet((around + arcs - 1) / arcs, 1, [&](float along, float out) {
            const Vector3 spoke =
                Spoke((static_cast<float>(arc) + along * arc_share) / static_cast<float>(arcs));
            return std::pair(space.At(Scale(spoke, Lerp(space.inner, space.extents, out))),
                             Premultiplied(ring.color));
        });
    }
}

void FlatShapes::AddRect(const GroundRect& rect) {
    const MarkSpace space(rect, rect.size / 2);
    const auto add_panel = [&](Vector3 from, Vector3 to, Color color) {
        if (color.a <= 0) return;
        AddSheet(CellsAlong(std::abs(to.x - from.x)), CellsAlong(std::abs(to.z - from.z)),
                 [&](float u, float v) {
                     return std::pair(space.At({Lerp(from.x, to.x, u), 0, Lerp(from.z, to.z, v)}),
                                      Premultiplied(color));
                 });
    };
    const Vector3 outer = space.extents;
    const Vector3 inner = space.inner;
    add_panel(-inner, inner, rect.fill);
    // Negating both ends gives the opposite strip, which is why the lengths above are taken as
    // absolute. The first pair runs the full width and owns the corners, so a see-through line
    // isn't painted twice there.
    for (const float side : {-1.0f, 1.0f}) {
        add_panel(Vector3{-outer.x, 0, inner.z} * side, outer * side, rect.color);
        add_panel(Vector3{inner.x, 0, -inner.z} * side, Vector3{outer.x, 0, inner.z} * side, rect.color);
    }
}

void FlatShapes::AddPool(Vector3 center, float radius, Color color) {
    AddSheet(14, 4, [&](float turn, float out) {
        const float strength = color.a * (1 - out) * (1 - out * out);
        return std::pair(center + Spoke(turn) * (radius * out), Premultiplied(color.WithAlpha(strength), 0));
    });
}

void FlatShapes::AddCard(Vector3 center, Vector3 half_right, Vector3 half_up, Color color, float cover) {
    AddQuad(static_cast<std::uint32_t>(vertices.size()), 2);
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}})
        vertices.push_back({center + half_right * (uv.x * 2 - 1) + half_up * (1 - uv.y * 2), uv,
                            Premultiplied(color, cover)});
}

void FlatShapes::AddQuad(std::uint32_t first, std::uint32_t row_length) {
    const std::uint32_t below = first + row_length;
    indices.insert(indices.end(), {first, first + 1, below + 1, first, below + 1, below});
}

// Takes the higher of ground and water; minus infinity lets the ground win where there is no
// water. The lift keeps marks from flickering against the surface they lie on.
Vector3 FlatShapes::OnSurface(Vector3 point) const {
    if (terrain) point.y = std::max(terrain->HeightAt(point), terrain->WaterLevel().value_or(-kInfinity));
    return point + Vector3::Up() * kLift;
}

}  // namespace Marrowvale
