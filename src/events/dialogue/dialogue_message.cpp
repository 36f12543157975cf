/*
 * Holds the data of a spoken line and its answers, and registers their fields. The codes in a
 * message are replaced each time its title or text is asked for, so the words show the values of
 * that moment.
 */
#include "events/dialogue/dialogue_message.h"

#include "events/dialogue/event_tool.h"
#include "events/event_condition.h"
#include "events/event_trigger.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

void DialogueMessage::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("title", title);
    fields("icon", icon);
    fields.Required("text", text);
    fields("audio_clip", audio_clip);
    fields("pause", pause);
    fields("onStart", onStart);
    fields("onEnd", onEnd);
}

std::string DialogueMessage::GetTitle() const {
    return EventTool::ReplaceCodes(title.Get());
}

std::string DialogueMessage::GetText() const {
    return EventTool::ReplaceCodes(text.Get());
}

void DialogueChoice::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("text", text);
    fields("go_to", go_to);
    fields("onSelect", onSelect);
}

void DialogueChoice::OnCreate() {
    // The conditions are gathered from the choice's own object, so they must sit beside it.
    conditions = RefsTo<EventCondition>(Object());
}

}  // namespace Marrowvale
