#pragma once

#include <string_view>

namespace Marrowvale {

/// The project's version, such as "1.2.0".
std::string_view AppVersion();

}  // namespace Marrowvale
