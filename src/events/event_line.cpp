/*
 * Holds the loops that test conditions and run effects, and the event step that uses them. A line
 * gathers its components from one object when it is built, so components added later are not seen,
 * and it hands itself to EventManager to run.
 */
#include "events/event_line.h"

#include "events/dialogue/dialogue_message.h"
#include "events/event_condition.h"
#include "events/event_effect.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"

namespace Marrowvale {

bool AllHold(const std::vector<Ref<EventCondition>>& conditions, bool possible) {
    for (const EventCondition* condition : conditions) {
        if (!condition || !condition->IsEnabled()) continue;
        // IsMet stands left of the && so that a settled false cannot skip the call.
        if (possible || condition->LeavesTrace()) possible = condition->IsMet() && possible;
    }
    return possible;
}

float RunEffects(const std::vector<Ref<EventEffect>>& effects) {
    const EventManager* manager = EventManager::Get();
    const int run = manager ? manager->GetRunNumber() : 0;
    float wait = 0;
    for (EventEffect* effect : effects) {
        if (!effect || !effect->IsEnabled()) continue;
        effect->Trigger();
        // The run number moves when an event begins or stops, so a change means this effect ended
        // the running event.
        if (manager && manager->GetRunNumber() != run) break;
        wait += effect->GetWaitTime();
    }
    return wait;
}

EventLine::EventLine(SceneObject& object, EventTrigger& event)
    : game_obj(&object),
      parent(&event),
      dialogue(object.GetComponent<DialogueMessage>()),
      choices(RefsTo<DialogueChoice>(object)),
      conditions(RefsTo<EventCondition>(object)),
      effects(RefsTo<EventEffect>(object)) {
    int index = 0;
    // The number equals the position that GetChoice looks up.
    for (DialogueChoice* choice : choices) choice->choice_index = index++;
}

DialogueChoice* EventLine::GetChoice(int index) const {
    return index >= 0 && index < std::ssize(choices) ? choices[static_cast<std::size_t>(index)].Get()
                                                     : nullptr;
}

void EventLine::TriggerLine() {
    if (EventManager* manager = EventManager::Get()) manager->StartEventLine(this);
}

void EventLine::TriggerLineIfMet() {
    if (AreConditionsMet()) TriggerLine();
}

}  // namespace Marrowvale
