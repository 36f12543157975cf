/*
 * Registers the event, dialogue and quest classes, and besides them a shorthand for templates,
 * which makes this more than a list of types.
 */
#include "app/registration.h"
#include "events/custom_events.h"
#include "events/dialogue/dialogue_message.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_condition.h"
#include "events/event_effect.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "events/quest_manager.h"
#include "events/story/story_format.h"
#include "platform/resource/classes.h"
#include "platform/resource/template.h"

namespace Marrowvale {

void RegisterEventClasses() {
    Classes::Register<DialogueChoice>();
    Classes::Register<DialogueChoiceButton>();
    Classes::Register<DialogueMessage>();
    Classes::Register<DialoguePanel>();
    Classes::Register<EventCondition>();
    Classes::Register<EventEffect>();
    Classes::Register<EventGroup>();
    Classes::Register<EventManager>();
    Classes::Register<EventsCustomConditions>();
    Classes::Register<EventsCustomEffects>();
    Classes::Register<EventTrigger>();
    Classes::Register<QuestManager>();
    // Hands over ExpandStory itself, without calling it, under the key story. The key is a plain
    // string, so the compiler cannot catch a mismatch with the content.
    Template::AddShorthand("story", ExpandStory);
}

}  // namespace Marrowvale
