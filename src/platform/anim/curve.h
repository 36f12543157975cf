#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Marrowvale {

/// Three values that change over an animation, whose time runs from 0 to 1.
class Curve {
public:
    struct Key {
        float time;
        Vector3 value;
    };

    enum class Style { Once, Loop, Linear };

    /// `keys` are in order of time, and there is at least one. Unless it is linear the curve is smooth,
    /// and never overshoots a key.
    Curve(std::vector<Key> keys, Style style);

    Vector3 At(float time) const;

private:
    std::vector<Key> keys;
    std::vector<Vector3> slopes;  // none for a linear curve
};

}  // namespace Marrowvale
