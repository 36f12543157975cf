/*
 * Opens an SDL window with an OpenGL ES 3.0 context, keeps it in step with what `Screen`, `Cursor`
 * and `Input` ask for, and paces the game loop. A poll applies the wanted mode, cursor and text
 * input, then collects events, reports the size and passes the events on. A present swaps the
 * buffers and sleeps through most of what is left of the display's period. An offscreen variant
 * shares the same state but skips the reports to `Screen`.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/input/input.h"
#include "platform/render/bitmap.h"
#include "platform/window/window_events.h"

namespace Marrowvale {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHiddenFrameMilliseconds = 50;
constexpr int kUsualRefreshRate = 60;
constexpr int kCaretHeight = 24;

// Carries the release function in the type, so that an owning pointer needs no room for it.
// `std::unique_ptr` does not call it for null.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

[[noreturn]] void Fail(const std::string& what) {
    // SDL's error text is read here, before the unwinding releases anything and can overwrite it.
    throw WindowError(what + " (" + SDL_GetError() + ")");
}

class VideoSystem {
public:
    VideoSystem() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Input does that itself
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display was found");
    }
    // SDL counts the users of a subsystem. One start is matched by one quit, and a copy would quit
    // twice.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Borrows the bitmap's pixels.
Owned<SDL_Surface, SDL_FreeSurface> SurfaceOf(const Bitmap& bitmap) {
    // SDL asks for a pointer to mutable pixels even where it only reads them. The bitmap must
    // outlive the surface. Rows are packed at four bytes a pixel, so a width of 32 makes 128
    // bytes.
    void* pixels = const_cast<void*>(static_cast<const void*>(bitmap.pixels.data()));
    return Owned<SDL_Surface, SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Resolution DesktopSize(int display) {
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? Resolution{mode.w, mode.h} : Screen::Mode().size;
}

}  // namespace

struct Window::State {
    State(const std::string& title, Resolution size, Uint32 flags);

    // SDL answers with a negative number on failure; the first display stands in then.
    int Display() const { return std::max(SDL_GetWindowDisplayIndex(window.get()), 0); }
    void ApplyMode();
    void ApplyCursor();
    void ApplyTyping();
    void ReportSize();

    // Members are released in reverse order, so the video system has to come first: cursor,
    // context and window must be gone before it quits.
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    Owned<SDL_Cursor, SDL_FreeCursor> cursor;
    // Held so that `ApplyCursor` can compare addresses. While it is held, no new picture can turn
    // up at the same address and pass for the old one.
    std::shared_ptr<const Bitmap> cursor_picture;
    // Starts at the present count, because the window already opens in the current mode. Only
    // later requests lead to a change.
    int mode_requests = Screen::ModeRequests();
    Clock::time_point last_present;
};

Window::State::State(const std::string& title, Resolution size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn elsewhere and copied in
    // There is no window yet to ask for its display, so the first one is measured. The desktop
    // flag contains the bit tested here.
    if (flags & SDL_WINDOW_FULLSCREEN) size = DesktopSize(0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays null too, so one test covers both failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0 is not available");
}

void Window::State::ApplyMode() {
    // Stores the new count and compares the old one with it. Several requests between two polls
    // are carried out once, with the latest mode.
    if (std::exchange(mode_requests, Screen::ModeRequests()) == Screen::ModeRequests()) return;
    const DisplayMode& mode = Screen::Mode();
    // Looked up before the window changes, so that it stays on the display where the player had
    // it.
    const int display = Display();
    SDL_SetWindowFullscreen(window.get(), 0);
    if (!mode.full_screen) {
        const auto centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        SDL_SetWindowSize(window.get(), mode.size.width, mode.size.height);
        SDL_SetWindowPosition(window.get(), centre, centre);
        return;
    }
    // A display that has no such mode, or refuses to switch, is filled at its own size.
    const SDL_DisplayMode wanted{
        .w = mode.size.width, .h = mode.size.height, .refresh_rate = mode.refresh_rate};
    SDL_DisplayMode closest{};
    // Stops at the first step that fails. A mode of the desktop's own size needs no switch: asking
    // for 1920 x 1080 on such a desktop ends in the desktop variant below.
    const bool switched = SDL_GetClosestDisplayMode(display, &wanted, &closest) &&
                          Resolution{closest.w, closest.h} != DesktopSize(display) &&
                          SDL_SetWindowDisplayMode(window.get(), &closest) == 0 &&
                          SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN) == 0;
    if (!switched) SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::State::ApplyCursor() {
    if (cursor_picture != Cursor::Picture()) {
        cursor_picture = Cursor::Picture();
        const Vector2 spot = Cursor::HotSpot();
        // SDL copies the pixels into the cursor, so the surface may go at the end of this
        // statement. With no picture, or when creation fails, the default cursor is shown.
        cursor.reset(cursor_picture ? SDL_CreateColorCursor(SurfaceOf(*cursor_picture).get(),
                                                            RoundToInt(spot.x), RoundToInt(spot.y))
                                    : nullptr);
        SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
    }
    SDL_ShowCursor(Cursor::IsVisible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(Cursor::IsLocked() ? SDL_TRUE : SDL_FALSE);
}

/// An input method that is left on swallows the keys that steer the camera.
void Window::State::ApplyTyping() {
    if (!Input::IsTyping()) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    int height = 0;
    SDL_GetWindowSize(window.get(), nullptr, &height);
    // The caret is scaled from screen pixels to window units, then turned to count from the top.
    // With a window 720 high and a screen of 1440, a caret at y 400 becomes 200, and the rectangle
    // starts at 720 - 200 - 24 = 496.
    const Vector2 caret = Input::TypingCaret() * (static_cast<float>(height) / Screen::Size().y);
    const SDL_Rect place{RoundToInt(caret.x), height - RoundToInt(caret.y) - kCaretHeight, 1, kCaretHeight};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::State::ReportSize() {
    Resolution size;
    // Measured in pixels, which on a dense display are more than the window's own units.
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    Screen::ReportSize(size.width, size.height);
}

std::unique_ptr<Window> Window::Open(const std::string& title) {
    // Left to choose, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // `StopRequest` hears them, also while nothing polls
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto state = std::make_unique<State>(title, Screen::Mode().size, flags);
    SDL_SetWindowMinimumSize(state->window.get(), kSmallest.width, kSmallest.height);
    // Applies to the current context, which the state has just created.
    SDL_GL_SetSwapInterval(1);
    state->ReportSize();
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

std::unique_ptr<Window> Window::OpenOffscreen(Resolution size) {
    // This priority wins even over the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody polls for the request to quit
    auto state = std::make_unique<State>("", size, SDL_WINDOW_HIDDEN);

    // Tests open one context after another, and the driver leaks each time it is unloaded: keep it for good.
    [[maybe_unused]] static const bool kept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : state(std::move(state)) {}

Window::~Window() = default;

void Window::Poll() {
    state->ApplyMode();
    state->ApplyCursor();
    state->ApplyTyping();
    // With nothing to present, nothing else would pace the loop.
    if (IsHidden()) SDL_WaitEventTimeout(nullptr, kHiddenFrameMilliseconds);
    SDL_PumpEvents();
    // Comes after pumping, which takes in a resize, and before forwarding, which scales mouse and
    // finger positions by `Screen::Size`.
    state->ReportSize();
    for (SDL_Event event; SDL_PollEvent(&event);) ForwardEvent(event, state->window.get());
}

bool Window::IsHidden() const {
    return (SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(state->window.get());

    // Some drivers do not wait for the display. Staying just under its period never costs the others a frame.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(state->Display(), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    // At 60 Hz this is 15000 microseconds after the last present, against a period of about 16667.
    // If that moment has passed, there is no wait.
    std::this_thread::sleep_until(state->last_present + std::chrono::microseconds(900'000 / rate));
    // Taken after the sleep, so a slow frame is not made up for by hurrying the next ones.
    state->last_present = Clock::now();
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(state->window.get(), SurfaceOf(icon).get());
}

}  // namespace Marrowvale
