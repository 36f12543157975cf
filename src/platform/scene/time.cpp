#include "platform/scene/time.h"

#include "platform/base/reset.h"
#include "platform/math/scalar.h"

namespace Marrowvale::Time {

namespace {

struct Clock {
    float delta = 0;
    double now = 0;
    std::int64_t frame = 0;
};

Clock clock;

const ResetHook reset([] { clock = {}; });

}  // namespace

float Delta() {
    return clock.delta;
}
double Now() {
    return clock.now;
}
std::int64_t Frame() {
    return clock.frame;
}

void Advance(float seconds) {
    clock.delta = Clamp(seconds, 0.0f, kLongestFrame);
    clock.now += clock.delta;
    ++clock.frame;
}

bool HasReached(double moment) {
    // Frame times are floats: thirty sixtieths must count as half a second.
    constexpr double kRounding = 1e-6;
    return clock.now + kRounding >= moment;
}

}  // namespace Marrowvale::Time
