#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace Marrowvale {

/// Lets its picture be dragged up to a quarter of its size either way from where it lies.
class ImageDrap final : public Component, public PressListener, public DragListener {
private:
    void OnPointerDown(const PointerEvent& event) override { Grab(event.position); }
    /// The press may have gone to something on the picture.
    void OnDragBegin(const PointerEvent& event) override { Grab(event.press_position); }
    void OnDrag(const PointerEvent& event) override;

    void Grab(Vector2 pointer);

    Vector2 offsetPos;  // from the pointer to the picture, in canvas units
};

}  // namespace Marrowvale
