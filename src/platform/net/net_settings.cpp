/*
 * Keeps the one settings object that the program shares, and registers a hook that puts its
 * defaults back.
 */
#include "platform/net/net_settings.h"

#include "platform/base/reset.h"

namespace Marrowvale {

namespace {

const ResetHook reset([] { NetSettings::Get() = {}; });

}  // namespace

NetSettings& NetSettings::Get() {
    static NetSettings settings;
    return settings;
}

}  // namespace Marrowvale
