#pragma once

#include <string>

#include "platform/resource/resources.h"

namespace Marrowvale {

/// The path of a file in `tests/fixtures`, which the build links beside the content.
inline std::string FixturePath(const std::string& name) {
    const std::string& data = Resources::DataFolder();
    return data.substr(0, data.rfind('/')) + "/fixtures/" + name;
}

}  // namespace Marrowvale
