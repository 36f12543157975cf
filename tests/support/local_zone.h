#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Marrowvale {

/// While this lives, the local time is that of another zone, given as the TZ variable takes it ("JST-9").
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* now = std::getenv("TZ")) previous = now;
        Set(zone);
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;
    ~LocalZone() { Set(previous ? previous->c_str() : nullptr); }

    /// Moves on to another zone, as a player who travels does; null for the system's own.
    static void Set(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

}  // namespace Marrowvale
