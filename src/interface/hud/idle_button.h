#pragma once

#include "core/ui/refresh_timer.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class CanvasGroup;
class Colonist;
class Text;

/// Shows while some colonists have nothing to do, and leads the player to each in turn.
class IdleButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// While it is invisible, clicks pass through.
    void SetVisible(bool visible);
    void OnClick();

    Ref<Text> idle_count;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasGroup> canvas_group;
    RefreshTimer timer;
};

/// Selects that colonist alone, and brings the view there.
void GoToColonist(const Colonist& colonist);

}  // namespace Marrowvale
