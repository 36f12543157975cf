/*
 * Frees the shared state when its last holder lets go.
 */
#include "platform/base/ref.h"

namespace Marrowvale {

void Lifeline::Release() {
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() {
    lifeline.state = new Lifeline::State;
}

}  // namespace Marrowvale
