#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace Marrowvale {

/// The eye that the scene is drawn through. It looks along its object's forward axis and fills the screen.
class Camera : public Component {
public:
    /// The camera that was enabled last; null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Rect PixelRect() const;
    Ray ScreenPointToRay(Vector2 screen_point) const;
    /// Pixels from the bottom left in x and y. z is the depth along the view: not above 0 behind the camera,
    /// where x and y mean nothing.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// How many pixels one metre covers at that depth.
    float PixelsPerMetre(float depth) const;

    float field_of_view = 45;  // degrees from the bottom of the screen to its top
    float near_clip = 0.5f;
    float far_clip = 600;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Marrowvale
