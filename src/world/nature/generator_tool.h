#pragma once

#include <span>

#include "platform/math/vector.h"

namespace Marrowvale {
class SceneObject;
}

/// Geometry on the ground plan: only X and Z count. A polygon is a ring of objects.
namespace Marrowvale::GeneratorTool {

using Polygon = std::span<SceneObject* const>;

/// From `pos` to the endless line through `a` and `b`.
float GetEdgeDist(Vector3 pos, Vector3 a, Vector3 b);
bool IsPointInPolygon(Vector3 point, Polygon polygon);
float AreaSizePolygon(Polygon polygon);
Vector3 GetPolygonMin(Polygon polygon);
Vector3 GetPolygonMax(Polygon polygon);
/// Marks an object for a level editor; the game shows no such marks.
inline void SetIcon(SceneObject&, int) {}

}  // namespace Marrowvale::GeneratorTool
