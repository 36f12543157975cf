#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class UIPanel;

/// The windows that the bottom bar opens.
enum class BottomBar {
    None = 1,
    Zone = 2,
    Building = 3,
    Work = 4,
    Resources = 5,
    Tech = 6,
    Equip = 7,
    Soldier = 8,
    Map = 9,
    History = 10,
    Cheat = 11,
};

/// Marks the window on its object as one that the bottom bar closes before it opens another. With a `bar`, it
/// is also the window that the bar's button opens and the back key closes.
class BarWindow final : public Component, public Registered<BarWindow> {
public:
    /// Null in a scene without that window.
    static UIPanel* Find(BottomBar bar);
    static bool IsOpen(BottomBar bar);
    static void HideAll();
    /// When the bar's window was last shown, in the order that the back key keeps.
    static std::uint64_t WhenShown(BottomBar bar);

    void Describe(Fields& fields) override;

    BottomBar bar = BottomBar::None;

private:
    void OnCreate() override;

    Ref<UIPanel> panel;
    std::uint64_t shown = 0;
};

}  // namespace Marrowvale
