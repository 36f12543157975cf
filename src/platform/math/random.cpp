#include "platform/math/random.h"

#include "platform/base/reset.h"

namespace Marrowvale {

namespace {

const ResetHook reset([] {
    Random::Shared().Seed(0);
    Random::ForShow().Seed(0);
});

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random& Random::ForShow() {
    static Random for_show;
    return for_show;
}

std::uint32_t Random::Next() {
    // SplitMix64: a counter and a strong mix, so neighbouring seeds give unrelated draws.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Value() {
    constexpr std::uint32_t kLargest = (1u << 24) - 1;  // every integer up to here is a float
    return static_cast<float>(Next() & kLargest) / kLargest;
}

Vector2 Random::InsideCircle(float radius) {
    const float angle = Range(0.0f, 2 * kPi);
    return Vector2{std::cos(angle), std::sin(angle)} * (radius * std::sqrt(Value()));
}

}  // namespace Marrowvale
