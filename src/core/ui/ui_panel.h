#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class CanvasGroup;

/// The base of every window. It starts hidden, fades in and out, and switches its object off once it has
/// faded. Its object must carry a `CanvasGroup`. An override calls the step of its base class first.
class UIPanel : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Toggle(bool instant = false);
    virtual void Show(bool instant = false);
    virtual void Hide(bool instant = false);
    virtual void AfterHide();
    /// Shows or hides it only if that changes anything.
    void SetVisible(bool visi);

    /// Also while it is still fading in.
    bool IsVisible() const { return visible; }
    bool IsFullyVisible() const;
    float GetAlpha() const;

    float display_speed = 5;  // alpha a second; 0 for no fade
    Signal<> onShow;
    Signal<> onHide;

protected:
    void OnCreate() override;
    void OnStart() override {}
    void OnUpdate() override;

    Ref<CanvasGroup> canvas_group;
    bool visible = false;

private:
    void SnapIfInstant(bool instant);
};

}  // namespace Marrowvale
