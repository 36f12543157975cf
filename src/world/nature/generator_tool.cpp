/*
 * Answers ground-plan questions about a ring of corner objects, by walking its sides or by folding
 * over its corners. Positions are read afresh at each call, so a moved corner counts at once.
 * Corners must not be null.
 */
#include "world/nature/generator_tool.h"

#include "platform/scene/scene_object.h"

namespace Marrowvale::GeneratorTool {
namespace {

template <class Visit>
void ForEachSide(Polygon polygon, Visit visit) {
    // The modulo closes the ring by joining the last corner to the first.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        visit(polygon[i]->Position().Flat(), polygon[(i + 1) % polygon.size()]->Position().Flat());
    }
}

template <class Choose>
Vector3 Extreme(Polygon polygon, Choose choose) {
    Vector3 extreme = polygon.empty() ? Vector3{} : polygon.front()->Position();
    for (const SceneObject* corner : polygon) extreme = choose(extreme, corner->Position());
    return extreme.Flat();
}

}  // namespace

float GetEdgeDist(Vector3 pos, Vector3 a, Vector3 b) {
    const Vector3 along = (b - a).Flat().Normalized();
    const Vector3 offset = (pos - a).Flat();
    return Distance(offset, along * Dot(offset, along));
}

bool IsPointInPolygon(Vector3 point, Polygon polygon) {
    bool inside = false;
    ForEachSide(polygon, [&](Vector3 from, Vector3 to) {
        // A corner level with the point counts as below it, so a ray through a corner that two
        // sides share is not counted twice. Level sides drop out here too, so the heights given to
        // `InverseLerp` always differ.
        if ((from.z > point.z) == (to.z > point.z)) return;
        if (point.x < Lerp(from.x, to.x, InverseLerp(from.z, to.z, point.z))) inside = !inside;
    });
    return inside;
}

float AreaSizePolygon(Polygon polygon) {
    float twice = 0;
    // The sign follows the winding: a square of side 2 sums to 8 or -8, and either way gives an
    // area of 4.
    ForEachSide(polygon, [&](Vector3 from, Vector3 to) { twice += Cross(from, to).y; });
    return std::abs(twice) / 2;
}

Vector3 GetPolygonMin(Polygon polygon) {
    return Extreme(polygon, [](Vector3 a, Vector3 b) { return Min(a, b); });
}

Vector3 GetPolygonMax(Polygon polygon) {
    return Extreme(polygon, [](Vector3 a, Vector3 b) { return Max(a, b); });
}

}  // namespace Marrowvale::GeneratorTool
