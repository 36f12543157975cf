#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/random.h"

namespace Marrowvale {

inline Quaternion RandomYaw() {
    return Quaternion::Yaw(Random::Shared().Range(0.0f, 360.0f));
}

/// A level step in any direction. Every length is as likely as another, so the ends crowd toward the middle.
inline Vector3 RandomOffset(float shortest, float longest) {
    const float length = Random::Shared().Range(shortest, longest);
    return RandomYaw() * Vector3::Forward() * length;
}

}  // namespace Marrowvale
