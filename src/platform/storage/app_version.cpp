/*
 * Hands out the value of MARROWVALE_VERSION as a view, without copying it.
 */
#include "platform/storage/app_version.h"

namespace Marrowvale {

std::string_view AppVersion() {
    return MARROWVALE_VERSION;
}

}  // namespace Marrowvale
