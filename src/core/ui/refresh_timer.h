#pragma once

#include "platform/scene/time.h"

namespace Marrowvale {

/// Paces a window or a strip that reads its data anew every so often, in real time.
class RefreshTimer {
public:
    /// Call once a frame. True, and starting over, once more than `seconds` have passed.
    bool IsDue(float seconds) {
        elapsed += Time::Delta();
        if (elapsed <= seconds) return false;
        Restart();
        return true;
    }
    void Restart() { elapsed = 0; }

private:
    float elapsed = 0;
};

}  // namespace Marrowvale
