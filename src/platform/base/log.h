#pragma once

#include <functional>
#include <string_view>

/// The log: plain lines on the standard error stream.
namespace Marrowvale::Log {

enum class Level { Message, Warning, Error };

void Message(std::string_view line);
void Warning(std::string_view line);
/// Something failed. A test fails on any such line that it did not expect.
void Error(std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends lines to `sink` instead (an empty one restores the stream) and returns the previous sink.
Sink Redirect(Sink sink);

}  // namespace Marrowvale::Log
