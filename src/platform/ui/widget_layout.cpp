// How a widget follows its object, measures itself and places its children.

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace Marrowvale {
namespace {

bool IsListener(Component* component) {
    return dynamic_cast<PressListener*>(component) || dynamic_cast<HoverListener*>(component) ||
           dynamic_cast<DragListener*>(component) || dynamic_cast<WheelListener*>(component);
}

/// Nothing when the length is left to the content.
std::optional<float> Resolve(Length length, float room, bool stretched) {
    // Share takes a part of the room: 0.4 of 200 gives 80. Grow takes all the room it is offered,
    // and its weight plays no role here. Fit stays with the content even when stretched, which is
    // its difference from Auto.
    switch (length.kind) {
        case Length::Kind::Fixed: return length.value;
        case Length::Kind::Share: return length.value * room;
        case Length::Kind::Grow: return room;
        case Length::Kind::Auto: return stretched ? std::optional(room) : std::nullopt;
        case Length::Kind::Fit: break;
    }
    return std::nullopt;
}

}  // namespace

void Widget::Sync() {
    // Parts come before children, and the whole subtree is visited even where nothing changed,
    // since a change further down is noticed only by its own widget. A nested canvas is left out.
    CollectParts();
    if (!HasSameChildren()) CollectChildren();
    for (Widget* child : children) {
        if (!child->is_root) child->Sync();
    }
}

void Widget::CollectParts() {
    const auto& components = Object().Components();
    // The number of components seen so far tells whether there is anything new, and only those
    // past it are examined. Flags such as listens and is_root are therefore only ever switched on.
    if (known_components == components.size()) return;
    for (; known_components < components.size(); ++known_components) {
        Component* component = components[known_components].get();
        listens |= IsListener(component);
        is_root |= dynamic_cast<Canvas*>(component) != nullptr;
        auto* part = dynamic_cast<WidgetPart*>(component);
        if (!part) continue;
        part->widget = this;
        parts.push_back(part);
        if (auto* found = dynamic_cast<Layout*>(part)) layout = found;
        if (auto* found = dynamic_cast<CanvasGroup*>(part)) group = found;
    }
    // A stable sort keeps parts of equal depth in the order of their components.
    std::stable_sort(parts.begin(), parts.end(), [](auto* a, auto* b) { return a->Depth() < b->Depth(); });
    InvalidateLayout();
}

bool Widget::HasSameChildren() const {
    std::size_t matched = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (!child.IsActiveSelf()) continue;
        // Compares in order, so swapped siblings count as a change too. A widget that is gone, or
        // a list that is too short, gives null and also fails.
        const Widget* known = matched < children.size() ? children[matched++].Get() : nullptr;
        if (!known || &known->Object() != &child) return false;
    }
    // Catches known children left over at the end, such as a last one that was switched off.
    return matched == children.size();
}

void Widget::CollectChildren() {
    children.clear();
    flow.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (!Object().Child(i).IsActiveSelf()) continue;
        Widget& child = Of(Object().Child(i));
        // Needed before is_root is read below, because that flag is set while collecting.
        child.CollectParts();
        // A nested canvas is listed too, or HasSameChildren would find a mismatch every time. It
        // gets no parent and no place in the flow.
        children.emplace_back(&child);
        if (child.is_root) continue;  // a canvas within a canvas stands on its own
        child.parent = this;
        if (!child.Floats()) flow.push_back(&child);
    }
    InvalidateLayout();
}

float Widget::PreferredWidth() {
    if (!preferred_width)
        preferred_width = LimitWidth(width.kind == Length::Kind::Fixed ? width.value : ContentWidth());
    return *preferred_width;
}

float Widget::PreferredHeight(float for_width) {
    // Only the height for the latest width is remembered; asking about another width measures
    // again and replaces it.
    if (!preferred_size || preferred_size->x != for_width) {
        const float wanted = height.kind == Length::Kind::Fixed ? height.value : ContentHeight(for_width);
        preferred_size = {for_width, LimitHeight(wanted)};
    }
    return preferred_size->y;
}

float Widget::ContentWidth() {
    float result = 0;
    if (layout) {
        result = layout->MeasureWidth(flow);
    } else {
        for (Widget* child : flow)
            result = std::max(result, child->PreferredWidth() + child->margin.Total().x);
    }
    result += padding.Total().x;
    // Parts already include the padding in their wish, so they are compared after it has been
    // added. A child of 50 with margins of 10 and padding of 20 makes 80, and a part that wants 90
    // raises the result to 90.
    for (const WidgetPart* part : parts) result = std::max(result, part->PreferredWidth());
    return result;
}

float Widget::ContentHeight(float for_width) {
    // When scrolling across, children are laid out over the full content width rather than the
    // visible one, so their heights have to be measured for that width.
    const float room = (scrolls_across ? std::max(for_width, ContentWidth()) : for_width) - padding.Total().x;
    float result = 0;
    if (layout) {
        result = layout->MeasureHeight(flow, room);
    } else {
        for (Widget* child : flow)
            result = std::max(result,
                              child->PreferredHeight(child->WidthIn(room, true)) + child->margin.Total().y);
    }
    result += padding.Total().y;
    for (const WidgetPart* part : parts) result = std::max(result, part->PreferredHeight(for_width));
    return result;
}

float Widget::WidthIn(float room, bool stretched) {
    room = std::max(room - margin.Total().x, 0.0f);
    const std::optional<float> given = Resolve(width, room, stretched);
    // In a room of 200 with margins of 20, half the room gives 90, and content that would like 250
    // is cut to 180. The limits come last, so a minimum width can still exceed the room.
    return LimitWidth(given ? *given : std::min(PreferredWidth(), room));
}

float Widget::HeightIn(float room, bool stretched, float for_width) {
    room = std::max(room - margin.Total().y, 0.0f);
    const std::optional<float> given = Resolve(height, room, stretched);
    return LimitHeight(given ? *given : std::min(PreferredHeight(for_width), room));
}

void Widget::Arrange(Vector2 at, Vector2 new_size) {
    // Positions are relative to the parent, so a mere move leaves the children as they are. The
    // early return then skips the whole subtree; a change below has already cleared arranged on
    // the way up.
    position = at;
    if (arranged && size == new_size) return;
    arranged = true;
    size = new_size;

    content_size = size;
    if (scrolls_across) content_size.x = std::max(size.x, ContentWidth());
    if (scrolls_down) content_size.y = std::max(size.y, ContentHeight(size.x));
    // Pulls the scroll back when the content shrinks or the view grows: content of 300 in a view
    // of 200 allows at most 100.
    scroll = {std::min(scroll.x, content_size.x - size.x), std::min(scroll.y, content_size.y - size.y)};
    ArrangeChildren();
}

void Widget::ArrangeChildren() {
    const Vector2 at{padding.left, padding.top};
    const Vector2 room = content_size - padding.Total();
    if (layout) layout->Arrange(flow, at, room);
    for (Widget* child : children) {
        if (child->is_root) continue;
        if (child->anchor) {
            child->ArrangeFloating(content_size);
        } else if (child->fills) {
            // Starts at the corner and takes the full content size, so the padding doesn't apply,
            // unlike for the stacked children below.
            child->ArrangeStacked({}, content_size);
        } else if (!layout) {
            child->ArrangeStacked(at, room);
        }
    }
}

void Widget::ArrangeFloating(Vector2 parent_size) {
    // It may be larger than its parent: a caption under an icon, the list under a drop-down.
    Vector2 new_size;
    // Endless room keeps WidthIn from cutting the content to the parent's size. Lengths that don't
    // follow content still need the real size to resolve against.
    new_size.x = WidthIn(width.FollowsContent() ? kInfinity : parent_size.x, false);
    new_size.y = HeightIn(height.FollowsContent() ? kInfinity : parent_size.y, false, new_size.x);
    // The corner is the bottom left with y up, and is turned to top left with y down at the end.
    // In a parent of 200 by 100, a 40 by 20 widget anchored at (1, 1) without margins gets the
    // corner (160, 80) and so the position (160, 0).
    const Vector2 corner = Vector2{margin.left, margin.bottom} +
                           Scale(parent_size - margin.Total(), *anchor) -
                           Scale(new_size, pivot.value_or(*anchor));
    Arrange({corner.x, parent_size.y - corner.y - new_size.y}, new_size);
}

void Widget::ArrangeStacked(Vector2 at, Vector2 room) {
    const float new_width = WidthIn(room.x, true);
    const Vector2 new_size{new_width, HeightIn(room.y, true, new_width)};
    // What is left over is split evenly: a width of 100 in a room of 200 with margins of 10 on
    // each side starts at 50. A widget larger than the room sticks out equally on both sides.
    Arrange(at + Vector2{margin.left, margin.top} + (room - margin.Total() - new_size) / 2, new_size);
}

Appearance Widget::AppearanceWithin(const Appearance& outer, Vector2 outer_scroll) const {
    const Vector2 middle = position + size / 2 - outer_scroll;
    // The centre uses the outer scale and the extent below uses the widget's own, so zooming
    // leaves the centre in place. With the outer top left at (100, 500), a scale of 2 and no
    // offset, a middle of (30, 10) lands on (160, 480).
    const Vector2 center =
        Vector2{outer.rect.min.x, outer.rect.max.y} + (Vector2{middle.x, -middle.y} + offset) * outer.scale;
    Appearance result = outer;
    result.scale *= Object().Local().scale.x;
    const Vector2 half = size * (result.scale / 2);
    result.rect = {center - half, center + half};
    result.look = outer.look * look;
    if (group) {
        result.look.alpha *= group->Alpha();
        result.takes_pointer &= group->BlocksRays();
        result.interactable &= group->IsInteractable();
    }
    return result;
}

}  // namespace Marrowvale
