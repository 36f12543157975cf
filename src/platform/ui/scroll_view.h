#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

class Sprite;

/// Lets its widget's children take more room than it has, clips them, and scrolls them by wheel, by drag and
/// by a bar that lies in the padding at the right or bottom.
class ScrollView final : public WidgetPart, public DragListener, public WheelListener {
public:
    void Describe(Fields& fields) override;

    bool IsHorizontal() const { return horizontal; }
    /// Canvas units from the start.
    float Scrolled() const;
    /// How far it can scroll; 0 when everything fits.
    float Range() const;
    void ScrollTo(float distance);
    void ScrollToEnd() { ScrollTo(kInfinity); }
    /// Scrolls just far enough to show a widget within it.
    void Reveal(Widget& target);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(DrawList& list) const override;

    bool WantsDrag(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragFinish(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    float Along(Vector2 v) const { return horizontal ? v.x : v.y; }
    /// Screen motion in the direction in which the content runs: rightward or downward.
    float Forward(Vector2 motion) const { return horizontal ? motion.x : -motion.y; }
    float RangeAsArranged() const;
    Rect TrackRect() const;
    Rect ThumbRect() const;

    bool horizontal = false;
    Sprite* track = nullptr;
    Sprite* thumb = nullptr;
    bool drags_thumb = false;
    float scrolled_at_press = 0;
    float speed = 0;  // it glides on after a flick
};

}  // namespace Marrowvale
