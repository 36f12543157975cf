#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Marrowvale {

class DialogueChoice;
class DialogueMessage;
class EventCondition;
class EventEffect;
class EventTrigger;

/// Handles to the `T` components of one object.
template <class T>
std::vector<Ref<T>> RefsTo(const SceneObject& object) {
    const std::vector<T*> found = object.GetComponents<T>();
    return {found.begin(), found.end()};
}

/// Whether `possible` and every enabled condition hold. One that draws a random number or writes to the log
/// is asked even when the answer is settled.
bool AllHold(const std::vector<Ref<EventCondition>>& conditions, bool possible);

/// Runs the enabled effects, up to one that ends the running event, and gives the seconds they ask to wait.
float RunEffects(const std::vector<Ref<EventEffect>>& effects);

/// One step of an event: conditions, effects, and perhaps a message with choices.
class EventLine : public Tracked {
public:
    EventLine(SceneObject& object, EventTrigger& event);

    bool AreConditionsMet() const { return AllHold(conditions, game_obj && game_obj->IsActiveSelf()); }
    /// Null when there is no such choice.
    DialogueChoice* GetChoice(int index) const;

    void TriggerLine();
    void TriggerLineIfMet();
    float TriggerEffects() const { return RunEffects(effects); }

    Ref<SceneObject> game_obj;
    Ref<EventTrigger> parent;
    Ref<DialogueMessage> dialogue;
    std::vector<Ref<DialogueChoice>> choices;
    std::vector<Ref<EventCondition>> conditions;
    std::vector<Ref<EventEffect>> effects;
};

}  // namespace Marrowvale
