/*
 * Fills the settings controls from the current display mode and volume, and applies each change at
 * once. Show copies the mode into Wide, High and IsWindow. The dropdown and toggle handlers,
 * connected in OnCreate, each change their own part of that state and pass all of it to
 * ResolutionSet, so a new size keeps the window state and the reverse.
 */
#include "interface/front/setting_panel.h"

#include <fmt/core.h>

#include "core/services/the_audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/input/screen.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"

namespace Marrowvale {

namespace {

constexpr int kRefreshRate = 60;
constexpr Resolution kPresets[] = {{1920, 1080}, {1680, 1050}, {1600, 1024}, {1600, 900}, {1400, 900},
                                   {1366, 768},  {1360, 768},  {1280, 1024}, {1280, 960}};

}  // namespace

void SettingPanel::ResolutionSet(int wide, int high, bool isFullscreen) {
    Screen::SetResolution(wide, high, isFullscreen, kRefreshRate);
}

void SettingPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("ResolutionDropdown", ResolutionDropdown);
    fields.Required("WindowToggle", WindowToggle);
    fields.Required("VolumeSlider", VolumeSlider);
    fields.Operation("OnVolumeChanged", this, &SettingPanel::OnVolumeChanged);
}

void SettingPanel::Show(bool instant) {
    UIPanel::Show(instant);
    const DisplayMode& mode = Screen::Mode();
    Wide = mode.size.width;
    High = mode.size.height;
    IsWindow = !mode.full_screen;

    // A size that came from the command line is listed after the presets.
    std::vector<Resolution> sizes(std::begin(kPresets), std::end(kPresets));
    // For an unlisted size the index equals the number of presets, which is just where push_back
    // then puts it: after nine presets, index 9.
    const auto current = std::ranges::find(sizes, mode.size) - sizes.begin();
    if (current == std::ssize(sizes)) sizes.push_back(mode.size);
    std::vector<std::string> labels;
    for (const Resolution& size : sizes) labels.push_back(fmt::format("{} × {}", size.width, size.height));

    // The options go in before the index that picks one of them. The silent setters keep the mere
    // opening of the panel from running the change handlers and setting the resolution again.
    ResolutionDropdown->SetOptions(std::move(labels));
    ResolutionDropdown->SetValueSilently(static_cast<int>(current));
    WindowToggle->SetOnSilently(IsWindow);
    VolumeSlider->SetValueSilently(AudioListener::Volume());
}

void SettingPanel::ResolutionChange(int value) {
    // Show lists the presets first and in this order, so a dropdown index also indexes kPresets: 1
    // gives 1680 by 1050.
    if (value >= 0 && value < std::ssize(kPresets)) {
        Wide = kPresets[value].width;
        High = kPresets[value].height;
    }
    ResolutionSet(Wide, High, !IsWindow);
}

void SettingPanel::WindowStateChange(bool value) {
    IsWindow = value;
    ResolutionSet(Wide, High, !IsWindow);
}

void SettingPanel::OnVolumeChanged() {
    if (TheAudio* audio = TheAudio::Get()) {
        audio->SetVolume(VolumeSlider->Value());
    } else {
        AudioListener::SetVolume(VolumeSlider->Value());
    }
}

void SettingPanel::OnCreate() {
    UIPanel::OnCreate();
    ResolutionDropdown->onValueChanged.Connect(this, &SettingPanel::ResolutionChange);
    WindowToggle->onValueChanged.Connect(this, &SettingPanel::WindowStateChange);
}

}  // namespace Marrowvale
