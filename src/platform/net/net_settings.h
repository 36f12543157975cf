#pragma once

#include <cstdint>
#include <string>

namespace Marrowvale {

/// Where a session is looked for, and hosted if there is none. By default no other machine can reach it.
struct NetSettings {
    static NetSettings& Get();

    std::string address = "127.0.0.1";
    std::uint16_t port = 27615;
};

}  // namespace Marrowvale
