#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace Marrowvale {

/// Turns the state of the mouse or first finger into the notifications of `pointer.h`.
class PointerRouter {
public:
    /// The nearest object, from `hit` upward, that listens for presses.
    static SceneObject* PressTarget(const Widget* hit);

    void Update();
    bool IsOverWidget() const { return over_widget; }

private:
    struct Press {
        Vector2 start;
        Ref<SceneObject> hit;
        Ref<SceneObject> target;  // hears the up; empty once a drag has taken the press over
        Ref<Component> dragger;
        bool may_drag = false;
    };

    void UpdateHover(const PointerEvent& event);
    void UpdateButton(Press& press, PointerEvent event);
    static void Begin(Press& press, const PointerEvent& event);
    static void OfferDrag(Press& press, const PointerEvent& event);
    static void End(const Press& press, const PointerEvent& event);

    std::vector<Ref<SceneObject>> hovered;  // the widget under the pointer, then its ancestors
    std::array<Press, 3> presses;           // one for each button
    bool over_widget = false;
};

}  // namespace Marrowvale
