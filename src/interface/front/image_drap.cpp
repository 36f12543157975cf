/*
 * Moves a picture with the pointer by keeping the distance between them that was measured at the
 * press.
 */
#include "interface/front/image_drap.h"

#include "platform/input/screen.h"
#include "platform/ui/canvas.h"

namespace Marrowvale {

namespace {

constexpr float kReach = 0.25f;  // of the picture's size

Vector2 Within(Vector2 point, Vector2 low, Vector2 high) {
    return {Clamp(point.x, low.x, high.x), Clamp(point.y, low.y, high.y)};
}

}  // namespace

void ImageDrap::Grab(Vector2 pointer) {
    offsetPos = Widget::Of(Object()).Offset() - Canvas::ScreenToCanvas(pointer);
}

void ImageDrap::OnDrag(const PointerEvent& event) {
    Widget& picture = Widget::Of(Object());
    // Past the screen's edge the pointer counts as being on it.
    const Vector2 pointer = Canvas::ScreenToCanvas(Within(event.position, {}, Screen::Size()));
    // A picture 800 units wide can have an offset from -200 to 200 across.
    const Vector2 reach = picture.Size() * kReach;
    picture.SetOffset(Within(pointer + offsetPos, -reach, reach));
}

}  // namespace Marrowvale
