/*
 * Turns system time into local wall-clock ticks and those into text; the UTC offset goes in once,
 * in At, and Format adds none.
 */
#include "platform/storage/date_time.h"

#include <array>
#include <chrono>
#include <ctime>

namespace Marrowvale {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 719,162 days of 86,400 seconds each.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

}  // namespace

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return At(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

DateTime DateTime::At(std::int64_t nanoseconds) {
    const std::chrono::nanoseconds since_1970(nanoseconds);
    // Floor keeps moments before 1970 in their own second: -1 ns gives -1, where a plain cast
    // would give 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(since_1970).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {std::chrono::floor<Ticks>(since_1970).count() +
            (kSecondsBefore1970 + local.tm_gmtoff) * kTicksPerSecond};
}

std::string DateTime::Format(const char* pattern) const {
    const std::time_t seconds = ticks / kTicksPerSecond - kSecondsBefore1970;
    std::tm fields{};
    gmtime_r(&seconds, &fields);  // the ticks are local already
    std::array<char, 128> text{};
    // A result over 127 bytes does not fit with its terminator: strftime then returns 0 and the
    // string is empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace Marrowvale
