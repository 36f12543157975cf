#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

/// The log: plain lines on the standard error stream.
///
/// A line is cut to `kLongestLine` bytes, on a character's end, and says how much was left out: whatever a
/// caller hands it, from a damaged save say, the log stays a log.
namespace Marrowvale::Log {

enum class Level { Message, Warning, Error };

inline constexpr std::size_t kLongestLine = 1024;

void Message(std::string_view line);
void Warning(std::string_view line);
/// Something failed. A test fails on any such line that it did not expect.
void Error(std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends lines to `sink` instead (an empty one restores the stream) and returns the previous sink. It hears
/// them as they are cut.
Sink Redirect(Sink sink);

}  // namespace Marrowvale::Log
