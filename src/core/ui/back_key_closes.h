#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Button;
class UIPanel;

/// Marks a window that the back key closes before it does anything else, by pressing the window's own close
/// button: a trade that paused play resumes it, as it would after a click. A window without such a button,
/// such as a question that unfolds beside a menu, is hidden. The window is the `UIPanel` on the same object,
/// or else a dialog that is open while its object is on, such as one that a window opens over itself.
class BackKeyCloses final : public Component, public Registered<BackKeyCloses> {
public:
    /// Presses the close button of the open window that was shown last. False when no such window is open,
    /// and the key may do what it does otherwise.
    static bool CloseLatest();
    /// The open window that the key would close, or null.
    static BackKeyCloses* Latest();
    /// Counts the showing of any window, so that what was shown last can be told from the rest.
    static std::uint64_t NextShowing();

    std::uint64_t Shown() const { return shown; }
    void Close();

    void Describe(Fields& fields) override;

    Ref<Button> button;  // the window's close button; empty to hide the window itself

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Shown, and not inside a window that is on its way out.
    bool IsOpen() const;
    /// Its button can be pressed now, or it is a window that hides itself.
    bool CanClose() const;

    Ref<UIPanel> panel;       // empty for a dialog that is shown by switching it on
    std::uint64_t shown = 0;  // when it was last shown, in order of showing
};

}  // namespace Marrowvale
