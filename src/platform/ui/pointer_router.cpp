/*
 * Samples the pointer once per update, finds the widget under it, then settles hover, the buttons
 * and the wheel, in that order, against that one hit. A button's `Press` is filled by `Begin`, may
 * pass from its press target to a drag listener in `OfferDrag`, and is closed by `End`. Listeners
 * are found by casting the components of an object, and for all but hover the search climbs
 * through its parents. What must last between frames is held through `Ref` and tested before use.
 */
#include "platform/ui/pointer_router.h"

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"

namespace Marrowvale {
namespace {

/// In canvas units. Wide enough that the wobble of a tapping finger is still a tap.
constexpr float kDragThreshold = 12;

/// Whatever ends something is also told to listeners that have been switched off since it began.
enum class Audience { Enabled, All };

template <class Listener>
void Notify(const SceneObject* object, void (Listener::*method)(const PointerEvent&),
            const PointerEvent& event, Audience audience) {
    if (!object) return;
    for (Component* component : object->GetComponents<Component>()) {
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && (audience == Audience::All || component->IsActiveAndEnabled()))
            (listener->*method)(event);
    }
}

/// The first enabled listener, from `object` upward, that `accept` takes.
template <class Listener, class Accept>
Component* FindUpward(const SceneObject* object, Accept accept) {
    for (; object; object = object->Parent()) {
        for (Component* component : object->GetComponents<Component>()) {
            auto* listener = dynamic_cast<Listener*>(component);
            if (listener && component->IsActiveAndEnabled() && accept(*listener)) return component;
        }
    }
    return nullptr;
}

SceneObject* ObjectOf(const Component* component) {
    return component ? &component->Object() : nullptr;
}

}  // namespace

SceneObject* PointerRouter::PressTarget(const Widget* hit) {
    return ObjectOf(FindUpward<PressListener>(ObjectOf(hit), [](PressListener&) { return true; }));
}

void PointerRouter::Update() {
    PointerEvent event{.position = Input::Pointer(), .delta = Input::PointerDelta()};
    // A locked cursor hits nothing unless the pointer is a touch, so hovering ends and a release
    // over a target is no click.
    if (Input::HasPointer() && (!Cursor::IsLocked() || Input::IsPointerTouch()))
        event.hit = Ui::WidgetAt(event.position);
    over_widget = event.hit != nullptr;

    UpdateHover(event);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        event.button = static_cast<MouseButton>(i);
        UpdateButton(presses[i], event);
    }
    // The search itself delivers the notches: `OnWheel` runs as each listener is tried, and the
    // first to return true stops the climb.
    if (const float notches = Input::Wheel().y; notches != 0)
        FindUpward<WheelListener>(ObjectOf(event.hit),
                                  [=](WheelListener& each) { return each.OnWheel(notches); });
}

void PointerRouter::UpdateHover(const PointerEvent& event) {
    SceneObject* const front = ObjectOf(event.hit);
    if (hovered.empty() ? !front : front && hovered.front() == front) return;

    std::vector<Ref<SceneObject>> before = std::exchange(hovered, {});
    for (SceneObject* object = front; object; object = object->Parent()) hovered.emplace_back(object);
    const auto holds = [](const auto& list, const SceneObject* object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    // Objects in both chains hear nothing. Moving from button A to button B inside panel P sends
    // an exit to A and an enter to B, while P stays hovered.
    for (const SceneObject* object : before) {
        if (!holds(hovered, object)) Notify(object, &HoverListener::OnPointerExit, event, Audience::All);
    }
    for (const SceneObject* object : hovered) {
        if (!holds(before, object)) Notify(object, &HoverListener::OnPointerEnter, event, Audience::Enabled);
    }
}

void PointerRouter::UpdateButton(Press& press, PointerEvent event) {
    if (Input::WasPressed(event.button)) {
        event.press_position = event.position;
        Begin(press, event);
    }
    event.press_position = press.start;
    // At a screen scale of 2 the pointer must be more than 24 pixels from where the press began.
    if (press.may_drag && Distance(press.start, event.position) > kDragThreshold * Canvas::ScreenScale())
        OfferDrag(press, event);
    // A dragger that is switched off hears no more `OnDrag`, but `End` still sends it the finish.
    if (press.dragger && press.dragger->IsActiveAndEnabled())
        dynamic_cast<DragListener&>(*press.dragger).OnDrag(event);
    // Runs on each frame the button is up, and does nothing for an empty press. The slot is
    // cleared before any listener hears of the end.
    if (!Input::IsHeld(event.button)) End(std::exchange(press, {}), event);
}

void PointerRouter::Begin(Press& press, const PointerEvent& event) {
    press = {.start = event.position,
             .hit = ObjectOf(event.hit),
             .target = PressTarget(event.hit),
             .may_drag = event.button == MouseButton::Left};
    const Control* focused = Control::Focused();
    // Focus goes before the down is sent, so a control that takes focus in its handler keeps it.
    if (focused && !(press.hit && press.hit->IsWithin(focused->Object()))) Control::SetFocused(nullptr);
    Notify(press.target, &PressListener::OnPointerDown, event, Audience::Enabled);
}

void PointerRouter::OfferDrag(Press& press, const PointerEvent& event) {
    // A press is offered only once. If nobody wants the drag, the target stays and the press can
    // still end in a click.
    press.may_drag = false;
    press.dragger =
        FindUpward<DragListener>(press.hit, [&](DragListener& each) { return each.WantsDrag(event); });
    if (!press.dragger) return;
    // Emptying the target here keeps `End` from sending a second up, or a click.
    Notify(std::exchange(press.target, nullptr), &PressListener::OnPointerUp, event, Audience::All);
    dynamic_cast<DragListener&>(*press.dragger).OnDragBegin(event);
}

void PointerRouter::End(const Press& press, const PointerEvent& event) {
    if (press.dragger) dynamic_cast<DragListener&>(*press.dragger).OnDragFinish(event);
    if (!press.target) return;
    // Decided before the up is sent, since that handler may change the scene.
    const bool ended_on_target = PressTarget(event.hit) == press.target;
    Notify(press.target, &PressListener::OnPointerUp, event, Audience::All);
    if (ended_on_target) Notify(press.target, &PressListener::OnPointerClick, event, Audience::Enabled);
}

}  // namespace Marrowvale
