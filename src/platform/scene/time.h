#pragma once

#include <cstdint>

/// Frame time in real seconds. The game's own speed and pause do not touch it.
namespace Marrowvale::Time {

/// A longer frame counts as this long.
inline constexpr float kLongestFrame = 0.1f;

/// The length of the current frame.
float Delta();
/// The sum of all frames since launch.
double Now();
std::int64_t Frame();
/// Whether `Now` has come to `moment`, rounding errors aside.
bool HasReached(double moment);

/// Begins the next frame.
void Advance(float seconds);

}  // namespace Marrowvale::Time
