#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Marrowvale {

/// A reading of the local wall clock, in the years 1 to 9999.
struct DateTime {
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    static DateTime Now();
    /// What the local wall clock read at that moment, in nanoseconds since 1970.
    static DateTime At(std::int64_t nanoseconds);

    /// By a `strftime` pattern.
    std::string Format(const char* pattern = "%Y-%m-%d %H:%M:%S") const;

    auto operator<=>(const DateTime&) const = default;

    std::int64_t ticks = 0;  // of 100 ns, since the year 1 began
};

}  // namespace Marrowvale
