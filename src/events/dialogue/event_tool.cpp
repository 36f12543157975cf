/*
 * Replaces codes such as `[i:gold]` in story text with saved values or the title of an event
 * target. `ReplaceCodes` walks through the text and hands each code it finds to `GetCodeValue`.
 */
#include "events/dialogue/event_tool.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/save/save_event_data.h"
#include "events/event_manager.h"

namespace Marrowvale::EventTool {

namespace {

constexpr std::size_t kIdStart = std::string_view("[i:").size();

// Takes an unsigned character because `std::isalnum` is undefined for negative values.
bool IsWordCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

/// The code that `text` begins with; empty when it begins with anything else.
std::string_view LeadingCode(std::string_view text) {
    // The length is checked first, so the fixed positions after it can be read.
    if (text.size() <= kIdStart || text[0] != '[' || !IsWordCharacter(text[1]) || text[2] != ':') return {};
    const auto close = std::find_if_not(text.begin() + kIdStart, text.end(), IsWordCharacter);
    if (close == text.begin() + kIdStart || close == text.end() || *close != ']') return {};
    return {text.begin(), close + 1};
}

}  // namespace

std::string ReplaceCodes(std::string_view txt) {
    std::string replaced;
    while (!txt.empty()) {
        const std::string_view code = LeadingCode(txt);
        replaced += code.empty() ? std::string(1, txt.front()) : GetCodeValue(code);
        // Moves on by at least one character, or the loop would never end. If `gold` is 7,
        // `[i:gold] left` loses 8 characters and yields `7 left`. Inserted values are not searched
        // for codes again.
        txt.remove_prefix(std::max<std::size_t>(code.size(), 1));
    }
    return replaced;
}

std::string GetCodeValue(std::string_view code) {
    code = LeadingCode(code);
    if (code.empty()) return {};
    const std::string id(code.substr(kIdStart, code.size() - kIdStart - 1));
    const SaveEventData& saved = *SaveEventData::Get();
    switch (std::tolower(static_cast<unsigned char>(code[1]))) {
        case 'i': return std::to_string(saved.GetCustomInt(id));
        case 'f': return fmt::format("{:.7g}", saved.GetCustomFloat(id));
        case 's': return saved.GetCustomString(id);
        case 't': return EventManager::Get() ? EventManager::Get()->GetTargetTitle(id) : std::string();
        // A well-formed code with another letter, such as `[x:gold]`, vanishes from the text.
        default: return {};
    }
}

}  // namespace Marrowvale::EventTool
