#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/input/screen.h"

namespace Marrowvale {

/// There is no display, or no OpenGL ES 3 on it. The text is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window and its OpenGL ES 3 context, which is current for as long as this lives. One at a time.
class Window {
public:
    static constexpr Resolution kSmallest{640, 360};

    /// Opens in `Screen::Mode()`. Throws `WindowError`.
    static std::unique_ptr<Window> Open(const std::string& title);
    /// A context that needs no display, for drawing into framebuffers of one's own. It leaves `Screen` and
    /// `Input` alone. Throws `WindowError`.
    static std::unique_ptr<Window> OpenOffscreen(Resolution size = {1920, 1080});

    ~Window();

    /// Passes the system's events on to `Input`, and carries out what `Screen` and `Cursor` were asked.
    void Poll();
    /// Minimised or hidden: drawing is wasted.
    bool IsHidden() const;
    /// Shows the default framebuffer.
    void Present();

    void SetIcon(const Bitmap& icon);

private:
    struct State;

    explicit Window(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace Marrowvale
