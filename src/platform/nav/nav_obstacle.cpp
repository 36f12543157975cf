/*
 * Projects a scene object's box or cylinder onto the ground and tells the mesh when the result may
 * have changed. Enabling, moving and `Reshape` all lead to `NavMesh::NoteChanged`, disabling leads
 * to `Forget`, and without a mesh neither happens.
 */
#include "platform/nav/nav_obstacle.h"

#include "platform/nav/nav_mesh.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void NavObstacle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shape", shape);
    fields("center", center);
    fields("size", size);
    fields("radius", radius);
    fields.Check(size.x >= 0 && size.z >= 0, "size", "measures of 0 or more");
    fields.Check(radius > 0, "radius", "a radius above 0");
    fields.Check(shape == Shape::Cylinder || !fields.Has("radius"), "radius",
                 "`shape: Cylinder` beside a radius");
}

Footprint NavObstacle::GetFootprint() const {
    const Transform& world = Object().World();
    const Vector3 middle = world.TransformPoint(center);
    const Vector2 scale{std::abs(world.scale.x), std::abs(world.scale.z)};
    Footprint footprint{.center = {middle.x, middle.z}};
    if (shape == Shape::Cylinder) {
        // A cylinder stays round under uneven scale, and the larger factor wins: radius 0.5 at
        // scales 2 and 3 gives 1.5.
        footprint.radius = radius * std::max(scale.x, scale.y);
    } else {
        const Vector3 right = Object().Right().Flat().Normalized();
        // When the right axis points straight up or down it has no direction on the ground, so the
        // footprint keeps its default one.
        if (right != Vector3{}) footprint.right = {right.x, right.z};
        footprint.extents = Scale({size.x, size.z}, scale) / 2;
    }
    return footprint;
}

void NavObstacle::Reshape() {
    if (NavMesh* mesh = NavMesh::Get(); mesh && IsActiveAndEnabled()) mesh->NoteChanged(*this);
}

void NavObstacle::OnCreate() {
    WatchMoves();
}

void NavObstacle::OnEnable() {
    Reshape();
}

void NavObstacle::OnDisable() {
    if (NavMesh* mesh = NavMesh::Get()) mesh->Forget(*this);
}

void NavObstacle::OnMoved() {
    Reshape();
}

}  // namespace Marrowvale
