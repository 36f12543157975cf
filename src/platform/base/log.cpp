/*
 * Passes each line, shortened if need be, to the current sink or else to the error stream.
 */
#include "platform/base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/base/text.h"

namespace Marrowvale::Log {

namespace {

Sink current_sink;

void Write(Level level, std::string_view line) {
    std::string cut;
    if (line.size() > kLongestLine) {
        // May keep fewer bytes than the limit to end on a whole character, so the remainder is
        // counted from `kept`.
        const std::string_view kept = FirstBytes(line, kLongestLine);
        cut = fmt::format("{} … ({} more bytes)", kept, line.size() - kept.size());
        line = cut;
    }
    if (current_sink) {
        // `line` may point into `cut`, so a sink that keeps the text must copy it.
        current_sink(level, line);
    } else {
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }
}

}  // namespace

void Message(std::string_view line) {
    Write(Level::Message, line);
}
void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
void Error(std::string_view line) {
    Write(Level::Error, line);
}

Sink Redirect(Sink sink) {
    return std::exchange(current_sink, std::move(sink));
}

}  // namespace Marrowvale::Log
