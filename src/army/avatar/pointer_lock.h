#pragma once

#include "platform/input/screen.h"

namespace Marrowvale {

/// Gives the mouse to the avatar's eyes, or back to the interface.
inline void LockPointer(bool locked) {
    Cursor::SetLocked(locked);
    Cursor::SetVisible(!locked);
}

}  // namespace Marrowvale
