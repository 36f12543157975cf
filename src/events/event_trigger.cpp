/*
 * Decides when a story event fires and hands it to the event manager. OnCreate gathers conditions,
 * effects and lines from the scene, and OnStart connects the event to a signal or leaves it to be
 * polled by OnUpdate. Both paths lead through TriggerIfConditionsMet to Trigger, which queues the
 * event. SaveTrigger stores the count and the time of a run, which the limit and the interval
 * checks read later.
 */
#include "events/event_trigger.h"

#include "core/game/the_game.h"
#include "core/save/save_event_data.h"
#include "events/dialogue/dialogue_message.h"
#include "events/event_condition.h"
#include "events/event_effect.h"
#include "events/event_manager.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "world/areas/region.h"

namespace Marrowvale {

EventTrigger* EventTrigger::Get(std::string_view event_id) {
    return FindFirst(GetAll(), [event_id](const EventTrigger& event) { return event.id == event_id; });
}

EventTrigger* EventTrigger::On(const SceneObject* object) {
    return object ? object->GetComponent<EventTrigger>() : nullptr;
}

void EventTrigger::ResetAll() {
    for (EventTrigger* event : GetAll()) {
        // Both counts must go to 0, because AreConditionsMet takes the larger of them.
        event->trigger_count = 0;
        SaveEventData::Get()->SetTriggerCount(event->id, 0);
    }
}

void EventTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("id", id);
    fields("trigger_type", trigger_type);
    fields("trigger_target", trigger_target);
    fields("trigger_region", trigger_region);
    fields("trigger_value", trigger_value);
    fields("trigger_limit", trigger_limit);
    fields.Check(trigger_limit >= 0, "trigger_limit", "a number of runs, or 0 for no limit");
    fields("pause_gameplay", pause_gameplay);
    fields("comment", comment);
    fields("onStart", onStart);
    fields("onEnd", onEnd);
}

void EventTrigger::OnCreate() {
    const std::vector<EventCondition*> own_conditions = Object().GetComponents<EventCondition>();
    // Its own conditions go in front, since an EventGroup may already have added the shared ones.
    // FollowedEvent takes the first match, so the event's own link wins over a shared one.
    conditions.insert(conditions.begin(), own_conditions.begin(), own_conditions.end());
    effects = RefsTo<EventEffect>(Object());
    priority = Object().SiblingIndex();
    for (SceneObject* child : Object().Children()) {
        if (child->GetComponent<EventEffect>() || child->GetComponent<DialogueMessage>())
            event_lines.push_back(std::make_unique<EventLine>(*child, *this));
    }
}

void EventTrigger::OnStart() {
    switch (trigger_type) {
        // These three are polled, so they return before updating is switched off below.
        case EventType::AutoTrigger:
        case EventType::Interval:
        case EventType::IntervalEventTriggered: return;
        case EventType::None: break;
        case EventType::AtStart: TriggerIfConditionsMet(); break;
        case EventType::EnterRegion:
        case EventType::LeaveRegion:
            if (Region* region = trigger_target ? trigger_target->GetComponent<Region>() : nullptr)
                Watch(*region);
            // The target and the id can both be set, and one id may match several regions; each
            // region found gets its own connection.
            if (trigger_region.empty()) break;
            for (Region* region : Region::GetAll(trigger_region)) Watch(*region);
            break;
        case EventType::AfterEvent:
            if (EventTrigger* watched = On(trigger_target))
                watched->onEnd.Connect(this, [this] { OnTriggerEvent(); });
            break;
    }
    SetUpdating(false);
}

void EventTrigger::Watch(Region& region) {
    auto& signal = trigger_type == EventType::EnterRegion ? region.onEnterRegion : region.onExitRegion;
    signal.Connect(this, [this](const Character* character) { OnTriggerEvent(character); });
}

void EventTrigger::OnUpdate() {
    if (EventManager::IsReady() && IsDue()) TriggerIfConditionsMet();
}

bool EventTrigger::IsDue() const {
    if (trigger_type == EventType::AutoTrigger) return true;
    const float now = TheGame::Get()->GetTimestamp();
    // Strictly later: after a run at hour 10 with a trigger_value of 6, it is due past 16 and not
    // at 16 itself.
    if (trigger_type == EventType::Interval) return now > LastRunTime() + trigger_value;
    const EventTrigger* followed = FollowedEvent();
    // Due when the followed event has run since this one last did. If that ran at 12 and this at
    // 9, it is due once the clock passes 12; after a run of this one at 13, it waits for the next
    // run of the other.
    return followed && now > followed->LastRunTime() && followed->LastRunTime() > LastRunTime();
}

// Without an enabled EventTriggered condition the event follows itself, and is never due, since
// its last run cannot be later than itself. A condition whose object holds no event gives null,
// which IsDue turns down as well.
const EventTrigger* EventTrigger::FollowedEvent() const {
    const EventCondition* link = FindFirst(conditions, [](const EventCondition& condition) {
        return condition.IsEnabled() && condition.type == NarrativeConditionType::EventTriggered;
    });
    return link ? On(link->value_object) : this;
}

float EventTrigger::LastRunTime() const {
    return SaveEventData::Get()->GetLastInterval(id);
}

/// Notes who fired it, unless it cannot be fired.
bool EventTrigger::Fire(SceneObject* by) {
    const EventManager* manager = EventManager::Get();
    // A refused call leaves the earlier triggerer in place. The callers use the manager unchecked
    // after this test has passed.
    if (!manager || manager->GetCurrent() == this) return false;
    triggerer = by;
    return true;
}

void EventTrigger::Trigger(SceneObject* by) {
    if (Fire(by)) EventManager::Get()->AddToTriggerList(this);
}

void EventTrigger::TriggerImmediately(SceneObject* by) {
    if (Fire(by)) EventManager::Get()->StartEvent(this);
}

void EventTrigger::TriggerIfConditionsMet(SceneObject* by) {
    if (AreConditionsMet(by)) Trigger(by);
}

void EventTrigger::OnTriggerEvent(const Character* character) {
    TriggerIfConditionsMet(character ? &character->Object() : nullptr);
}

bool EventTrigger::AreConditionsMet(SceneObject* /*by*/) const {
    // The saved count can be ahead of trigger_count, which starts at 0 with the object, so the
    // larger one is held against the limit. With a limit of 1, one run in either count makes 1 < 1
    // false.
    const int runs = std::max(trigger_count, SaveEventData::Get()->GetTriggerCount(id));
    return AllHold(conditions, (trigger_limit == 0 || runs < trigger_limit) && Object().IsActiveSelf());
}

void EventTrigger::AddConditions(const std::vector<EventCondition*>& more) {
    conditions.insert(conditions.end(), more.begin(), more.end());
}

void EventTrigger::SaveTrigger() {
    SaveEventData& saved = *SaveEventData::Get();
    saved.SetTriggerCount(id, saved.GetTriggerCount(id) + 1);
    saved.SetLastInterval(id, TheGame::Get()->GetTimestamp());
    ++trigger_count;
}

void EventGroup::OnCreate() {
    const std::vector<EventCondition*> shared = Object().GetComponents<EventCondition>();
    for (EventTrigger* event : Object().GetComponentsInChildren<EventTrigger>()) {
        event->AddConditions(shared);
        event_list.emplace_back(event);
    }
}

EventTrigger* EventGroup::GetRandom() const {
    std::vector<EventTrigger*> possible;
    // Conditions are tested at the time of the call, so the choice can differ from one call to the
    // next. References that are null are passed over.
    for (EventTrigger* event : event_list) {
        if (event && event->AreConditionsMet()) possible.push_back(event);
    }
    return Random::Shared().Pick(possible);
}

}  // namespace Marrowvale
