#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/resource/node.h"

namespace Marrowvale {

/// A place for a part. Unlike a `Transform` it can mirror, and stretch what is already turned.
struct PartFrame {
    static PartFrame Of(const Transform& transform);

    Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Point(Vector3 v) const { return origin + Direction(v); }
    /// Negative when it mirrors.
    float Volume() const { return Dot(Cross(x, y), z); }
    PartFrame operator*(const PartFrame& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }

    Vector3 x = Vector3::Right();
    Vector3 y = Vector3::Up();
    Vector3 z = Vector3::Forward();
    Vector3 origin;
};

/// One appearance of a part.
struct PartCopy {
    PartFrame frame;
    int index = 0;            // a mirror image shares that of its source
    bool other_side = false;  // mirrored left for right
};

/// Where a part's `at`, `turn`, `scale`, repeats and `mirror` put it within its group.
std::vector<PartCopy> LayOut(const Node& part, std::uint64_t seed);

}  // namespace Marrowvale
