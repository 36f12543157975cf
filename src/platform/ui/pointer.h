#pragma once

#include "platform/input/keys.h"
#include "platform/math/vector.h"

namespace Marrowvale {

class Widget;

/// What the mouse or the first finger did. Positions are screen pixels.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;
    Vector2 press_position;
    MouseButton button = MouseButton::Left;
    Widget* hit = nullptr;  // the frontmost widget under the pointer
};

// A component hears the pointer by deriving from any of these; its widget then catches the pointer.

/// Hears the pointer come over and leave its widget or anything within it.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

/// A press goes to the listeners on the nearest object, from the widget that was hit upward, that has any.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the press ends; also when a drag, such as that of a scrolling list, takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the press ended over the same object and never became a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

/// A left press that moves far enough goes to the nearest listener that wants it.
class DragListener {
public:
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// Every frame of the drag.
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragFinish(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    /// Notches away from the user are positive. False passes them on upward.
    virtual bool OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

}  // namespace Marrowvale
