/*
 * Reads a widget's settings from content, takes changes to them at run time and answers where the
 * widget lies. A change that can move other widgets drops the cached measurements up through the
 * parents, while one that only shifts or recolours just invalidates the canvas. Nothing is laid
 * out at that moment: the questions about size, rectangle and visibility first have the canvas
 * catch up. Drawing and pointer checks skip that step and use the appearance from the last
 * refresh.
 */
#include "platform/ui/widget.h"

#include <charconv>

#include "platform/resource/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"

namespace Marrowvale {
namespace {

std::optional<float> ParseAmount(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "12px" fails. The negated comparison refuses NaN along
    // with negative values.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0)) return std::nullopt;
    return value;
}

Vector2 ReadPoint(const Node& node, Fields& fields) {
    static constexpr std::pair<std::string_view, Vector2> kNamed[] = {
        {"top_left", {0, 1}},    {"top", {0.5f, 1}},       {"top_right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom_left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom_right", {1, 0}},
    };
    if (node.IsList()) {
        Vector2 point;
        fields.Read(node, point);
        return point;
    }
    for (const auto& [name, point] : kNamed) {
        if (name == node.AsString()) return point;
    }
    node.Expected("[x, y], center, top, bottom, left, right or a corner such as top_left");
}

}  // namespace

void ReadValue(const Node& node, Length& length, Fields&) {
    constexpr std::string_view kWeighted = "grow ";
    const std::string_view text = node.AsString();
    // Starts at 1 so that a plain "grow" has a weight of 1; only a failed parse or a zero weight
    // empties it.
    std::optional<float> value = 1;
    if (text == "auto") {
        length.kind = Length::Kind::Auto;
    } else if (text == "fit") {
        length.kind = Length::Kind::Fit;
    } else if (text == "grow" || text.starts_with(kWeighted)) {
        length.kind = Length::Kind::Grow;
        if (text != "grow") value = ParseAmount(text.substr(kWeighted.size()));
        if (value == 0) value.reset();
    } else if (text.ends_with('%')) {
        length.kind = Length::Kind::Share;
        value = ParseAmount(text.substr(0, text.size() - 1));
        // "50%" is stored as 0.5, ready to be multiplied by the parent's size.
        if (value) *value /= 100;
    } else {
        length.kind = Length::Kind::Fixed;
        value = ParseAmount(text);
    }
    if (!value) node.Expected("a length: a number, auto, fit, grow, grow 2 or 50%");
    length.value = *value;
}

void ReadValue(const Node& node, Edges& edges, Fields&) {
    const std::size_t count = node.IsList() ? node.AsList().size() : 1;
    if (node.IsList() && count != 2 && count != 4)
        node.Expected("a number, [across, down] or [left, top, right, bottom]");
    // The remainder repeats a short list: with [8, 4] the sides 0 to 3 read 8, 4, 8, 4, which
    // gives left and right 8, top and bottom 4.
    const auto side = [&](std::size_t i) { return (count == 1 ? node : node.AsList()[i % count]).AsFloat(); };
    edges = {side(0), side(1), side(2), side(3)};
}

// Looked up on first use and then kept. Asking may add a Widget to an object that has none.
Widget& WidgetPart::GetWidget() const {
    if (!widget) widget = &Widget::Of(Object());
    return *widget;
}

void WidgetPart::OnEnable() {
    GetWidget().InvalidateAppearance();
}

void WidgetPart::InvalidateLayout() const {
    GetWidget().InvalidateLayout();
}

Widget& Widget::Of(SceneObject& object) {
    auto* widget = object.GetComponent<Widget>();
    return widget ? *widget : object.AddComponent<Widget>();
}

void Widget::Describe(Fields& fields) {
    Component::Describe(fields);
    if (const Node* node = fields.Take("size")) {
        if (node->IsList() && node->AsList().size() != 2) node->Expected("a length or [width, height]");
        // A single length serves for both directions.
        fields.Read(node->IsList() ? node->AsList()[0] : *node, width);
        fields.Read(node->IsList() ? node->AsList()[1] : *node, height);
    }
    fields("width", width);
    fields("height", height);
    fields("min_width", min_size.x);
    fields("min_height", min_size.y);
    fields("max_width", max_size.x);
    fields("max_height", max_size.y);
    DescribeAnchor(fields);
    fields("offset", offset);
    fields("margin", margin);
    fields("padding", padding);
    fields("clips", clips);
    fields("on_top", on_top);
}

void Widget::DescribeAnchor(Fields& fields) {
    if (const Node* node = fields.Take("anchor"); node && !node->IsNone()) {
        fills = node->IsScalar() && node->AsString() == "fill";
        if (!fills) anchor = ReadPoint(*node, fields);
    }
    if (const Node* node = fields.Take("pivot"); node && !node->IsNone()) pivot = ReadPoint(*node, fields);
}

void Widget::SetAnchor(Vector2 value) {
    if (anchor == value) return;
    // Emptying the list makes the parent's HasSameChildren fail for an active child, so the next
    // Sync rebuilds both its children and its flow.
    if (!Floats() && parent) parent->children.clear();  // it leaves the flow
    anchor = value;
    fills = false;
    InvalidateLayout();
}

void Widget::SetPivot(Vector2 value) {
    if (std::exchange(pivot, value) != value) InvalidateLayout();
}

void Widget::SetOffset(Vector2 value) {
    // The offset is added in AppearanceWithin, after sizes and positions are settled, so no
    // measurement has to be dropped.
    if (std::exchange(offset, value) != value) InvalidateAppearance();
}

void Widget::SetSize(Vector2 value) {
    SetWidth({Length::Kind::Fixed, value.x});
    SetHeight({Length::Kind::Fixed, value.y});
}

void Widget::SetWidth(Length value) {
    if (std::exchange(width, value) != value) InvalidateLayout();
}

void Widget::SetHeight(Length value) {
    if (std::exchange(height, value) != value) InvalidateLayout();
}

void Widget::SetLook(const Look& value) {
    if (std::exchange(look, value) != value) InvalidateAppearance();
}

Vector2 Widget::Size() {
    Refresh();
    // A fixed length is known even before the widget has been laid out, for instance when it is
    // under no canvas yet. Other kinds answer 0 until then.
    const auto known = [](Length length, float laid) {
        return length.kind == Length::Kind::Fixed && laid == 0 ? length.value : laid;
    };
    return {known(width, size.x), known(height, size.y)};
}

Rect Widget::ScreenRect() {
    Refresh();
    return appearance.rect;
}

Rect Widget::CanvasRect() {
    const Rect rect = ScreenRect();
    return {Canvas::ScreenToCanvas(rect.min), Canvas::ScreenToCanvas(rect.max)};
}

Vector2 Widget::ScreenToLocal(Vector2 screen_point) {
    const Vector2 center = ScreenRect().Center();
    // With the centre at (400, 300) and a scale of 2, the screen point (420, 300) becomes (10, 0).
    return (screen_point - center) / appearance.scale;
}

bool Widget::IsShown() {
    Refresh();
    // The widget counts as shown only if the canvas's latest refresh placed it. An older number
    // means that this refresh passed it over, which is why Refresh has to come first.
    return Object().IsActive() && canvas && shown_in == canvas->refreshes;
}

Rect Widget::InnerScreenRect() const {
    return {appearance.rect.min + Vector2{padding.left, padding.bottom} * appearance.scale,
            appearance.rect.max - Vector2{padding.right, padding.top} * appearance.scale};
}

Canvas* Widget::GetCanvas() const {
    // A canvas that was found is kept, while a failed search is repeated on the next call, so a
    // widget may be set up before it is put under a canvas.
    if (!canvas) canvas = Object().GetComponentInParents<Canvas>();
    return canvas;
}

bool Widget::CatchesPointer() const {
    return appearance.takes_pointer && (listens || std::any_of(parts.begin(), parts.end(), [](auto* part) {
                                            return part->IsEnabled() && part->CatchesPointer();
                                        }));
}

void Widget::Draw(DrawList& list) const {
    for (const WidgetPart* part : parts) {
        if (!part->IsEnabled()) continue;
        // Begun anew for each part, so that every one draws with this widget's appearance. The
        // parts are already sorted by depth.
        list.Begin(appearance);
        part->Draw(list);
    }
}

void Widget::OnEnable() {
    InvalidateLayout();
}

void Widget::OnDisable() {
    // Uses only the canvas already found. When the object itself was switched off, the parent's
    // next Sync notices the missing child and drops the measurements there.
    if (canvas) canvas->Invalidate();
}

void Widget::InvalidateLayout() {
    // What is switched off takes no room, so the news stops there until it is switched on again.
    for (Widget* widget = this; widget; widget = widget->parent) {
        // Cleared before the check for being switched off, so an inactive widget doesn't come back
        // with stale sizes. OnEnable then repeats the walk to carry the news on to its ancestors.
        widget->preferred_width.reset();
        widget->preferred_size.reset();
        widget->arranged = false;
        if (!widget->Object().IsActiveSelf()) return;
    }
    InvalidateAppearance();
}

void Widget::InvalidateAppearance() const {
    if (Canvas* owner = GetCanvas()) owner->Invalidate();
}

void Widget::Refresh() const {
    // Without a canvas nothing happens, and callers get the values last stored.
    if (Canvas* owner = GetCanvas()) owner->Shown();
}

}  // namespace Marrowvale
