/*
 * Lays out trees of widgets and lists what is to be shown, in order. `Shown` rebuilds its list
 * when it is stale or the screen has changed size: `PlaceRoot` arranges the root and gives its
 * frame, `Place` walks down the tree, and pop-ups set aside on the way follow at the end. A world
 * canvas has its own `PlaceRoot`, which projects its position through the main camera. The setters
 * of a group invalidate the widget's appearance when a value really changes.
 */
#include "platform/ui/canvas.h"

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

constexpr Rect kNoClip{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
constexpr float kFadedOut = 0.004f;
/// Labels in the world stay readable however far away they are.
constexpr float kSmallestZoom = 0.7f;

}  // namespace

float Canvas::ScreenScale() {
    const Vector2 screen = Screen::Size();
    // The smaller ratio lets the whole reference size fit: a screen 2 times as wide and 1.5 times
    // as high scales by 1.5, with room to spare across.
    return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

Vector2 Canvas::Size() {
    return Screen::Size() / ScreenScale();
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen_point) {
    return (screen_point - Screen::Size() / 2) / ScreenScale();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas_point) {
    return canvas_point * ScreenScale() + Screen::Size() / 2;
}

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sort_order", sort_order);
}

const std::vector<Ref<Widget>>& Canvas::Shown() {
    if (!stale && screen_size == Screen::Size()) return shown;
    screen_size = Screen::Size();
    // Widgets placed in this pass are stamped with this number, so those left out keep an older
    // one and need no reset.
    ++refreshes;
    shown.clear();
    if (!root_widget) root_widget = &Widget::Of(Object());

    if (const auto frame = IsEnabled() ? PlaceRoot(*root_widget) : std::nullopt) {
        Place(*root_widget, root_widget->AppearanceWithin(*frame, {}));
        // By index, since a pop-up may hold another.
        for (std::size_t i = 0; i < popups.size(); ++i) Place(*popups[i], popups[i]->appearance);
        popups.clear();
    }
    stale = false;
    return shown;
}

std::optional<Appearance> Canvas::PlaceRoot(Widget& root) const {
    root.Sync();
    root.Arrange({}, Size());
    return Appearance{
        .rect = {{}, Screen::Size()}, .clip = kNoClip, .scale = ScreenScale(), .raster_scale = ScreenScale()};
}

void Canvas::Place(Widget& widget, const Appearance& appearance) {
    widget.appearance = appearance;
    if (widget.canvas != this) widget.canvas = this;
    // Returning ahead of the children leaves out the whole branch, pop-ups included.
    if (appearance.look.alpha < kFadedOut || appearance.scale <= 0) return;
    widget.shown_in = refreshes;
    shown.emplace_back(&widget);

    Appearance inner = appearance;
    // The clip narrows for what is inside; the widget itself keeps the one it was given.
    if (widget.clips) inner.clip = inner.clip.Intersection(inner.rect);
    for (Widget* child : widget.children) {
        if (child->is_root) continue;
        if (child->on_top) {
            child->appearance = child->AppearanceWithin(inner, widget.scroll);
            // A pop-up escapes the clip and brightness of what holds it, but keeps the rest of the
            // appearance worked out within it.
            child->appearance.clip = kNoClip;
            child->appearance.look.brightness = 1;
            popups.push_back(child);
        } else {
            Place(*child, child->AppearanceWithin(inner, widget.scroll));
        }
    }
}

void WorldCanvas::Describe(Fields& fields) {
    Canvas::Describe(fields);
    fields("full_size_distance", full_size_distance);
    fields.Check(full_size_distance >= 0, "full_size_distance", "a distance of 0 or more");
    fields("max_distance", max_distance);
    fields.Check(max_distance >= 0, "max_distance", "a distance of 0 or more");
}

std::optional<Appearance> WorldCanvas::PlaceRoot(Widget& root) const {
    const Camera* camera = Camera::Main();
    // These tests come before the layout, so a canvas that cannot be seen costs none.
    if (!camera || (root.group && root.group->Alpha() < kFadedOut)) return std::nullopt;
    const Vector3 seen = camera->WorldToScreenPoint(Position());
    if (seen.z <= camera->near_clip || seen.z > max_distance) return std::nullopt;

    root.Sync();
    // The height is asked for at the preferred width, since it may depend on it.
    const Vector2 size{root.PreferredWidth(), root.PreferredHeight(root.PreferredWidth())};
    const Vector2 pivot = root.pivot.value_or(Vector2{0.5f, 0.5f});
    // Puts the pivot at the canvas origin, with its Y counted from the far edge: a size of 100 by
    // 20 with a pivot of (0.5, 0) starts at (-50, -20).
    root.Arrange({-size.x * pivot.x, -size.y * (1 - pivot.y)}, size);

    // With a full size distance of 10, a canvas 12.5 away is drawn at 0.8, one 20 away at 0.7
    // rather than 0.5, and one nearer than 10 at 1. A distance of 0 turns the zoom off.
    const float zoom = full_size_distance > 0 ? Clamp(full_size_distance / seen.z, kSmallestZoom, 1.0f) : 1;
    const Vector2 point{seen.x, seen.y};
    // A margin of one whole size around the screen keeps a canvas whose point has just left it but
    // whose edge may still show. Zoom never exceeds 1, so the unzoomed size is enough.
    const Vector2 reach = size * ScreenScale();
    if (!Rect{-reach, Screen::Size() + reach}.Contains(point)) return std::nullopt;
    // The frame is a single point, around which the arranged root extends. The raster scale leaves
    // out the zoom, so it stays the same as the distance changes.
    return Appearance{.rect = {point, point},
                      .clip = kNoClip,
                      .scale = ScreenScale() * zoom,
                      .raster_scale = ScreenScale(),
                      .takes_pointer = false};
}

void CanvasGroup::Describe(Fields& fields) {
    WidgetPart::Describe(fields);
    fields("alpha", alpha);
    fields("blocks_rays", blocks_rays);
    fields("interactable", interactable);
}

void CanvasGroup::SetAlpha(float value) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 invalidates nothing.
    value = Clamp01(value);
    if (std::exchange(alpha, value) != value) GetWidget().InvalidateAppearance();
}

void CanvasGroup::SetBlocksRays(bool value) {
    if (std::exchange(blocks_rays, value) != value) GetWidget().InvalidateAppearance();
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) GetWidget().InvalidateAppearance();
}

}  // namespace Marrowvale
