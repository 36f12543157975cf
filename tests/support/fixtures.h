#pragma once

#include <string>

#include "platform/resource/resources.h"
#include "platform/storage/files.h"

namespace Marrowvale {

/// The path of a file in `tests/fixtures`, which the build links beside the content.
inline std::string FixturePath(const std::string& name) {
    const std::string& data = Resources::DataFolder();
    return data.substr(0, data.rfind('/')) + "/fixtures/" + name;
}

/// Adds a file of `tests/fixtures/content` to the game's content, until the next reset.
inline void ProvideFixture(const std::string& path) {
    Resources::Provide(path, Files::Read(FixturePath("content/" + path)));
}

}  // namespace Marrowvale
