#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/math/vector.h"

namespace Marrowvale {

/// A seedable random source that gives the same draws on every platform.
class Random {
public:
    /// The source that play draws from. Anything that is only for show (particles, model variation) keeps
    /// one of its own, so that drawing a frame never changes the game.
    static Random& Shared();
    /// A source for what is only for show and has no source of its own, such as the numbers that rise over a
    /// hit: whether they appear depends on where the camera looks, and play must not.
    static Random& ForShow();

    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }
    std::uint32_t Next();

    /// From `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// From 0 to 1, both included.
    float Value();
    Vector2 InsideCircle(float radius);

    /// One entry of a list, or an empty value when there is none.
    template <class List>
    auto Pick(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
        if (std::empty(list)) return {};
        return list[Index(std::size(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::size_t Index(std::size_t count) {
        return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
    }

    std::uint64_t state;
};

}  // namespace Marrowvale
