#include "platform/math/color.h"

namespace Marrowvale {

Color MoveTowards(Color from, Color to, float max_step) {
    const float distance =
        std::hypot(std::hypot(to.r - from.r, to.g - from.g), std::hypot(to.b - from.b, to.a - from.a));
    return distance <= max_step || distance == 0 ? to : Lerp(from, to, max_step / distance);
}

}  // namespace Marrowvale
