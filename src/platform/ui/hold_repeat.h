#pragma once

#include <algorithm>

namespace Marrowvale {

/// The rhythm of a held button or key: after a pause it steps again and again, faster the longer it is held,
/// as steppers and arrow keys do everywhere. It counts in real seconds, so a slow frame loses no steps.
class HoldRepeat {
public:
    static constexpr float kPause = 0.4f;  // before the first repeat
    static constexpr float kFirstInterval = 0.15f;
    static constexpr float kQuickening = 0.82f;  // each interval against the last
    static constexpr float kLeastInterval = 0.03f;

    /// At the press, which has had its first step.
    void Begin() {
        until_next = kPause;
        interval = kFirstInterval;
        repeats = 0;
    }

    /// How many repeats are due after `seconds` more of holding.
    int Advance(float seconds) {
        int due = 0;
        until_next -= seconds;
        while (until_next <= 0) {
            ++due;
            until_next += interval;
            interval = std::max(interval * kQuickening, kLeastInterval);
        }
        repeats += due;
        return due;
    }

    /// Since `Begin`.
    int Repeats() const { return repeats; }

private:
    float until_next = kPause;
    float interval = kFirstInterval;
    int repeats = 0;
};

}  // namespace Marrowvale
