#pragma once

#include <memory>

#include "platform/math/vector.h"

namespace Marrowvale {

struct Bitmap;

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

struct DisplayMode {
    Resolution size{1920, 1080};
    bool full_screen = true;
    int refresh_rate = 60;

    bool operator==(const DisplayMode&) const = default;
};

/// The picture that the game draws into. With no window it is 1920 x 1080 until told otherwise.
namespace Screen {

/// In pixels.
int Width();
int Height();
Vector2 Size();

/// The mode last asked for. The window may have had to settle for another size.
const DisplayMode& Mode();
bool IsFullScreen();
/// The window follows before the next frame.
void SetResolution(int width, int height, bool full_screen, int refresh_rate = 60);

// The window, or a test, reports what is really there.
void ReportSize(int width, int height);
/// Goes up with every `SetResolution`.
int ModeRequests();

}  // namespace Screen

namespace Cursor {

/// `hot_spot` is in pixels from the picture's top left. No picture restores the system's arrow.
void SetPicture(std::shared_ptr<const Bitmap> picture, Vector2 hot_spot = {});
const std::shared_ptr<const Bitmap>& Picture();
Vector2 HotSpot();

void SetVisible(bool visible);
bool IsVisible();
/// A locked cursor is hidden and rests at the centre of the screen; `Input::PointerDelta` still moves.
void SetLocked(bool locked);
bool IsLocked();

}  // namespace Cursor

namespace Application {

/// Ends the game after this frame.
void Quit();
/// Also once `StopRequest` is raised.
bool IsQuitting();

}  // namespace Application
}  // namespace Marrowvale
