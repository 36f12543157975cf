/*
 * Moves the widget's `scroll` along one axis. Wheel, drag, thumb, glide and `Reveal` all end in
 * `ScrollTo`, which keeps the offset within the range. A drag works from the offset at its start
 * and, unless it holds the bar, measures a speed; its finish switches updates on, and `OnUpdate`
 * glides until that speed has died down. Pointer positions are screen pixels and offsets are
 * canvas units, so the appearance's scale stands between them.
 */
#include "platform/ui/scroll_view.h"

#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {
namespace {

// Lengths are in canvas units.
constexpr float kWheelStep = 90;
constexpr float kBarWidth = 10;
constexpr float kBarGrip = 8;  // a drag this near the bar still takes hold of it
constexpr float kShortestThumb = 44;
constexpr float kRestSpeed = 20;
constexpr float kFriction = 5;  // a glide slows by e this many times a second
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    WidgetPart::Describe(fields);
    fields("horizontal", horizontal);
    fields("track", track);
    fields("thumb", thumb);
}

void ScrollView::OnCreate() {
    Widget& view = GetWidget();
    view.clips = true;
    (horizontal ? view.scrolls_across : view.scrolls_down) = true;
    InvalidateLayout();
    // Updates are needed only while gliding.
    SetUpdating(false);
}

void ScrollView::OnDisable() {
    speed = 0;
}

float ScrollView::Scrolled() const {
    GetWidget().Refresh();
    return Along(GetWidget().scroll);
}

float ScrollView::Range() const {
    GetWidget().Refresh();
    return RangeAsArranged();
}

float ScrollView::RangeAsArranged() const {
    const float range = Along(GetWidget().content_size - GetWidget().size);
    // An overflow under half a unit counts as fitting: content of 400.3 in a view of 400 shows no
    // bar and takes no drag.
    return range < 0.5f ? 0 : range;
}

void ScrollView::ScrollTo(float distance) {
    Widget& view = GetWidget();
    // The clamp also turns the infinity of `ScrollToEnd` into the end of the range.
    distance = Clamp(distance, 0.0f, Range());
    if (std::exchange(horizontal ? view.scroll.x : view.scroll.y, distance) != distance)
        view.InvalidateAppearance();
}

void ScrollView::Reveal(Widget& target) {
    const Rect wanted = target.ScreenRect();
    const Rect view = GetWidget().InnerScreenRect();
    const float before = horizontal ? view.min.x - wanted.min.x : wanted.max.y - view.max.y;
    const float beyond = horizontal ? wanted.max.x - view.max.x : view.min.y - wanted.min.y;
    // Screen y grows upward, so a vertical list starts at `max.y`. A target whose top is 60 pixels
    // above the view gives a shift of -60. The start edge is tested first, so a target sticking
    // out at both ends shows its start.
    const float shift = before > 0 ? -before : std::max(beyond, 0.0f);
    ScrollTo(Scrolled() + shift / GetWidget().GetAppearance().scale);
}

bool ScrollView::OnWheel(float notches) {
    speed = 0;
    // Never so far that a line could pass the view unseen.
    const float step = std::min(kWheelStep, Along(GetWidget().Size()) / 2);
    ScrollTo(Scrolled() - notches * step);
    // True even at either end of the range, so an outer list does not take over there.
    return Range() > 0;
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
    const Vector2 moved = event.position - event.press_position;
    // Accepts motion within 60 degrees of the axis: for (10, 6) half the length is about 5.8, so a
    // vertical list takes it.
    return Range() > 0 && std::abs(Along(moved)) >= moved.Length() / 2;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    const Vector2 grip = Vector2{1, 1} * (kBarGrip * GetWidget().GetAppearance().scale);
    const Rect bar = TrackRect();
    // Tests where the press began, as the pointer has already moved past the drag threshold.
    // Anywhere along the track counts, not just the thumb.
    drags_thumb = thumb && Rect{bar.min - grip, bar.max + grip}.Contains(event.press_position);
    scrolled_at_press = Scrolled();
    speed = 0;
    SetUpdating(false);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float moved = Forward(event.position - event.press_position);
    if (drags_thumb) {
        const float travel = Along(TrackRect().Size() - ThumbRect().Size());
        // With 200 pixels of travel and a range of 1000, moving 20 pixels scrolls 100 units. The
        // floor of 1 avoids dividing by zero when the thumb fills its track.
        return ScrollTo(scrolled_at_press + moved * Range() / std::max(travel, 1.0f));
    }
    const float before = Scrolled();
    ScrollTo(scrolled_at_press - moved / GetWidget().GetAppearance().scale);
    // Measured after clamping, so pushing against an end lets the speed die away. From rest, a
    // steady 1000 units a second reads as 400, then 640.
    if (Time::Delta() > 0) speed = Lerp(speed, (Scrolled() - before) / Time::Delta(), kSpeedSmoothing);
}

void ScrollView::OnDragFinish(const PointerEvent&) {
    SetUpdating(true);
}

void ScrollView::OnUpdate() {
    if (std::abs(speed) < kRestSpeed) return SetUpdating(false);
    ScrollTo(Scrolled() + speed * Time::Delta());
    // The exponential makes the slowing independent of the frame rate.
    speed *= std::exp(-kFriction * Time::Delta());
}

Rect ScrollView::TrackRect() const {
    const Appearance& seen = GetWidget().GetAppearance();
    const Rect inner = GetWidget().InnerScreenRect();
    const float width = kBarWidth * seen.scale;
    if (horizontal) return {{inner.min.x, seen.rect.min.y}, {inner.max.x, seen.rect.min.y + width}};
    return {{seen.rect.max.x - width, inner.min.y}, {seen.rect.max.x, inner.max.y}};
}

Rect ScrollView::ThumbRect() const {
    const Widget& view = GetWidget();
    const Rect bar = TrackRect();
    const float full = Along(bar.Size());
    const float share = Along(view.size) / Along(view.content_size);
    // For a track of 190, a view of 200 and content of 2000 at scale 1, the true share is 19,
    // raised to 44. The scroll position is then spread over the remaining 146, so the thumb still
    // reaches both ends.
    const float length = std::min(full, std::max(full * share, kShortestThumb * view.GetAppearance().scale));
    const float start = (full - length) * InverseLerp(0, RangeAsArranged(), Along(view.scroll));
    if (horizontal) return {{bar.min.x + start, bar.min.y}, {bar.min.x + start + length, bar.max.y}};
    return {{bar.min.x, bar.max.y - start - length}, {bar.max.x, bar.max.y - start}};
}

void ScrollView::Draw(DrawList& list) const {
    if (RangeAsArranged() == 0) return;
    if (track) list.AddSprite(*track, TrackRect(), Color::White());
    if (thumb) list.AddSprite(*thumb, ThumbRect(), Color::White());
}

}  // namespace Marrowvale
