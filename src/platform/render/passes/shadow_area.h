#pragma once

#include "platform/render/passes/view.h"

namespace Marrowvale {

/// The part of the world that the shadow map covers. It is cut a little wider than the camera needs and then
/// left alone for as long as it serves, so that shadows of still things can be kept.
class ShadowArea {
public:
    explicit ShadowArea(int map_side) : map_side(map_side) {}

    /// Gives true when the area had to change.
    bool Follow(const View& camera, float ground_height, Quaternion sun_rotation);

    const View& SunView() const { return sun_view; }
    float Radius() const { return radius; }

private:
    int map_side;
    Vector3 center;
    float radius = 0;
    Vector3 sun_direction;
    View sun_view;
};

}  // namespace Marrowvale
