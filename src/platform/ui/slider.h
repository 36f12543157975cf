#pragma once

#include "platform/ui/control.h"

namespace Marrowvale {

class Image;

/// A number picked by pressing or dragging along a track.
class Slider final : public Control, public DragListener {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Keeps it within the range, and raises `onValueChanged` if that changes it.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    void SetRange(float new_min, float new_max);

    Signal<float> onValueChanged;

private:
    void OnCreate() override { SetValueSilently(value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Widget> track;
    Ref<Widget> knob;  // floats over the track
    Ref<Image> fill;
    float value = 0;
    float min = 0;
    float max = 1;
    bool whole_numbers = false;
};

}  // namespace Marrowvale
