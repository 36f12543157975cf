/*
 * Compares the positions of two fingers with those of the previous frame to get a pan, a zoom, a
 * spread and a twist. The first frame with two fingers just records them, and any other count ends
 * the gesture, so a new pair starts without a jump.
 */
#include "core/services/the_controls_mobile.h"

#include "core/game/the_game.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

constexpr float kSharpestTwist = 45;  // degrees in one frame
constexpr float kNarrowestSpan = 1;   // pixels; fingers closer than this spread by no measurable factor

}  // namespace

void TheControlsMobile::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("move_speed", move_speed);
    fields("rotate_speed", rotate_speed);
    fields("zoom_speed", zoom_speed);
}

int TheControlsMobile::CountActiveTouch() const {
    return static_cast<int>(Input::Touches().size());
}

void TheControlsMobile::OnUpdate() {
    if (!TheGame::IsMobile()) return;
    pan_value = {};
    zoom_value = rotate_value = 0;
    // The spread is a factor, so its neutral value is 1 rather than 0.
    spread_value = 1;

    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) {
        is_cam_mode = false;
        return;
    }
    if (is_cam_mode) ReadGesture(touches[0].position, touches[1].position);
    prev_touch1 = touches[0].position;
    prev_touch2 = touches[1].position;
    is_cam_mode = true;
}

void TheControlsMobile::ReadGesture(Vector2 touch1, Vector2 touch2) {
    const float height = Screen::Size().y;

    // Only fingers that travel together pan, so that a pinch or a twist leaves the view in place.
    const Vector2 step1 = touch1 - prev_touch1;
    const Vector2 step2 = touch2 - prev_touch2;
    // Steps of 10 and 6 pixels pass, 10 and 4 do not. Two resting fingers fail as well, which
    // keeps zero steps from being normalized.
    if (step1.Length() > step2.Length() / 2 && step2.Length() > step1.Length() / 2) {
        const float agreement = Clamp01(Dot(step1.Normalized(), step2.Normalized()));
        pan_value = -(step1 + step2) / 2 * agreement / height;
    }

    const Vector2 span = touch2 - touch1;
    const Vector2 previous_span = prev_touch2 - prev_touch1;
    // On a screen 600 high, a span growing from 200 to 260 gives a zoom of 0.1 and a spread of
    // 1.3.
    zoom_value = (span.Length() - previous_span.Length()) / height;
    if (previous_span.Length() >= kNarrowestSpan) spread_value = span.Length() / previous_span.Length();
    rotate_value = -Radians(Clamp(SignedAngle(previous_span, span), -kSharpestTwist, kSharpestTwist));
}

}  // namespace Marrowvale
