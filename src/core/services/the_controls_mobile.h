#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

/// Reads two fingers as a pan, a pinch and a twist for the camera. Each value is that of the current frame.
class TheControlsMobile : public Component, public Singleton<TheControlsMobile> {
public:
    void Describe(Fields& fields) override;

    int CountActiveTouch() const;
    bool IsDoubleTouch() const { return CountActiveTouch() > 1; }

    Vector2 GetTouchMove() const { return pan_value * move_speed; }
    float GetTouchZoom() const { return zoom_value * zoom_speed; }
    /// How far apart the fingers are now, against the previous frame: above 1 as they spread.
    float GetTouchSpread() const { return spread_value; }
    float GetTouchRotate() const { return rotate_value * rotate_speed; }

    float move_speed = 20;
    float rotate_speed = 10;
    float zoom_speed = 10;

private:
    void OnUpdate() override;

    void ReadGesture(Vector2 touch1, Vector2 touch2);

    bool is_cam_mode = false;  // two fingers were down in the previous frame
    Vector2 pan_value;         // in screen heights, against the fingers
    float zoom_value = 0;      // in screen heights, positive as they spread
    float spread_value = 1;
    float rotate_value = 0;  // in radians, clockwise
    Vector2 prev_touch1;
    Vector2 prev_touch2;
};

}  // namespace Marrowvale
