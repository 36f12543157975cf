/*
 * Interpolates between keyed vectors. The constructor prepares a slope for each key, and `At`
 * finds the span around a time and blends its two ends. An empty slope list means straight lines,
 * and a loop is closed by an extra key one period after the first.
 */
#include "platform/anim/curve.h"

namespace Marrowvale {
namespace {

/// The harmonic mean, which is level at a turning point and keeps a cubic between its keys.
float SlopeBetween(float before, float after) {
    // Rates of 1 and 3 give 1.5, which is less than twice the smaller. Opposite signs or a zero
    // give 0, and never reach the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> written, Style style) : keys(std::move(written)) {
    if (style == Style::Linear || keys.size() == 1) return;
    const bool loops = style == Style::Loop;
    // Keys at 0.2 and 0.7 gain a third at 1.2 with the value of the first.
    if (loops && keys.back().time < keys.front().time + 1) {
        keys.push_back({keys.front().time + 1, keys.front().value});
    }
    const std::size_t spans = keys.size() - 1;
    const auto rate = [&](std::size_t span) {
        return (keys[span + 1].value - keys[span].value) / (keys[span + 1].time - keys[span].time);
    };
    slopes.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!loops && (i == 0 || i == spans)) continue;
        // The modulo shows a loop's first and last key the same two spans, so the slopes match at
        // the seam.
        const Vector3 before = rate((i + spans - 1) % spans);
        const Vector3 after = rate(i % spans);
        slopes[i] = {SlopeBetween(before.x, after.x), SlopeBetween(before.y, after.y),
                     SlopeBetween(before.z, after.z)};
    }
}

Vector3 Curve::At(float time) const {
    if (time < keys.front().time && keys.back().time > 1) time += 1;  // a loop's last span wraps round
    if (time <= keys.front().time) return keys.front().value;
    std::size_t next = 1;
    while (next < keys.size() && keys[next].time < time) ++next;
    if (next == keys.size()) return keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    // Above zero, as the search leaves `from.time` < `time` <= `to.time`.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (slopes.empty()) return Lerp(from.value, to.value, t);
    // A cubic Hermite curve: the first part eases between the values, and the second adds the
    // slopes and vanishes at both keys.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           (slopes[next - 1] * (1 - t) - slopes[next] * t) * (span * t * (1 - t));
}

}  // namespace Marrowvale
