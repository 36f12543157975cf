#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Dropdown;
class Slider;
class Toggle;

/// The screen's size, windowed play and the master volume. None of them outlasts the run.
class SettingPanel final : public UIPanel, public Singleton<SettingPanel> {
public:
    static void ResolutionSet(int wide, int high, bool isFullscreen);

    void Describe(Fields& fields) override;

    /// Sets the controls to how things stand.
    void Show(bool instant = false) override;

    /// An index that is no preset keeps the size.
    void ResolutionChange(int value);
    void WindowStateChange(bool value);
    void OnVolumeChanged();

    Ref<Dropdown> ResolutionDropdown;
    Ref<Marrowvale::Toggle> WindowToggle;
    Ref<Slider> VolumeSlider;
    int Wide = 1920;
    int High = 1080;
    bool IsWindow = false;

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
