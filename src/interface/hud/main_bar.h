#pragma once

#include "core/ui/bar_window.h"
#include "core/ui/ui_panel.h"

namespace Marrowvale {

/// The row of buttons along the bottom of a colony's screen. Only one of its windows is open at a time.
class MainBar final : public UIPanel, public Singleton<MainBar> {
public:
    void Describe(Fields& fields) override;

    /// Closes every `BarWindow`, leaves build mode and clears the selection.
    void HidePanels();
    void HideZone() { HidePanels(); }

    void OnClickZone();
    void OnClickBuild() { Open(BottomBar::Building, &UIPanel::Show); }
    void OnClickWork() { Open(BottomBar::Work, &UIPanel::Show); }
    void OnClickSoldier() { Open(BottomBar::Soldier, &UIPanel::Show); }
    void OnClickResource() { Open(BottomBar::Resources, &UIPanel::Show); }
    void OnClickTech() { Open(BottomBar::Tech, &UIPanel::Toggle); }
    void OnClickMap() { Open(BottomBar::Map, &UIPanel::Toggle); }
    void OnClickEquipment() { Open(BottomBar::Equip, &UIPanel::Toggle); }
    void OnClickHistory() { Open(BottomBar::History, &UIPanel::Show); }
    void OnClickCheat() { Open(BottomBar::Cheat, &UIPanel::Show); }
    void OnClickMainCity();
    void OnClickUnselect();

    Ref<SceneObject> unselect_btn;

private:
    void OnUpdate() override;

    void Open(BottomBar bar, void (UIPanel::*opening)(bool instant));
};

/// A button of the bar. It is lit while its window is open, and absent from a scene without that window.
class BarButton final : public Component {
public:
    void Describe(Fields& fields) override;

    BottomBar window = BottomBar::None;
    Ref<SceneObject> highlight;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Marrowvale
