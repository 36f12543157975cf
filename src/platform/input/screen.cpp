#include "platform/input/screen.h"

#include "platform/base/reset.h"
#include "platform/base/stop_request.h"

namespace Marrowvale {
namespace {

struct DisplayState {
    DisplayMode mode;
    int mode_requests = 0;
    Resolution size = mode.size;

    std::shared_ptr<const Bitmap> cursor_picture;
    Vector2 hot_spot;
    bool cursor_visible = true;
    bool cursor_locked = false;

    bool quitting = false;
};

DisplayState display;
const ResetHook kReset([] { display = {}; });

}  // namespace

int Screen::Width() {
    return display.size.width;
}
int Screen::Height() {
    return display.size.height;
}
Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

const DisplayMode& Screen::Mode() {
    return display.mode;
}
bool Screen::IsFullScreen() {
    return display.mode.full_screen;
}

void Screen::SetResolution(int width, int height, bool full_screen, int refresh_rate) {
    ReportSize(width, height);
    display.mode = {display.size, full_screen, refresh_rate};
    ++display.mode_requests;
}

void Screen::ReportSize(int width, int height) {
    display.size = {std::max(width, 1), std::max(height, 1)};
}
int Screen::ModeRequests() {
    return display.mode_requests;
}

void Cursor::SetPicture(std::shared_ptr<const Bitmap> picture, Vector2 hot_spot) {
    display.cursor_picture = std::move(picture);
    display.hot_spot = hot_spot;
}
const std::shared_ptr<const Bitmap>& Cursor::Picture() {
    return display.cursor_picture;
}
Vector2 Cursor::HotSpot() {
    return display.hot_spot;
}

void Cursor::SetVisible(bool visible) {
    display.cursor_visible = visible;
}
bool Cursor::IsVisible() {
    return display.cursor_visible;
}
void Cursor::SetLocked(bool locked) {
    display.cursor_locked = locked;
}
bool Cursor::IsLocked() {
    return display.cursor_locked;
}

void Application::Quit() {
    display.quitting = true;
}
bool Application::IsQuitting() {
    return display.quitting || StopRequest::IsRaised();
}

}  // namespace Marrowvale
