#pragma once

#include <optional>

#include "platform/nav/footprint.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// Cuts its footprint out of the `NavMesh` while it is enabled, however high above the ground it is. It
/// follows its object's position, yaw and scale; each move costs a rebuild of the tiles below, so it suits
/// what mostly stands still.
class NavObstacle : public Component, public Registered<NavObstacle> {
public:
    enum class Shape { Box, Cylinder };

    void Describe(Fields& fields) override;

    Footprint GetFootprint() const;
    /// Call after changing a field of an enabled obstacle.
    void Reshape();

    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size = Vector3::One();  // of a box; the height does not matter
    float radius = 0.5f;            // of a cylinder

private:
    friend class NavMesh;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    std::optional<Footprint> carved;  // what the mesh has cut out for it
    bool queued = false;
};

}  // namespace Marrowvale
