#pragma once

#include "events/event_line.h"
#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Character;
class Region;

/// What makes an event fire.
enum class EventType {
    None = 0,                    // only an effect, a choice or code
    AutoTrigger = 1,             // whenever its conditions hold
    AtStart = 5,                 // when the scene starts
    Interval = 7,                // at most once in `trigger_value` game hours
    IntervalEventTriggered = 8,  // once for each run of the event that its EventTriggered condition names
    EnterRegion = 10,
    LeaveRegion = 11,
    AfterEvent = 20,
};

/// One event of the story. The conditions on its object guard it, the effects there run when it starts, and
/// each child with an effect or a message is one of its lines.
class EventTrigger : public Component, public Registered<EventTrigger> {
public:
    static EventTrigger* Get(std::string_view event_id);
    /// The event on `object`, which may be null.
    static EventTrigger* On(const SceneObject* object);
    /// Lets every event run again, as if it never had.
    static void ResetAll();

    void Describe(Fields& fields) override;

    /// Makes it wait its turn, whatever its conditions and limit say. Like the next two, it does nothing to
    /// the running event.
    void Trigger(SceneObject* by = nullptr);
    /// Ends the running event and starts this one.
    void TriggerImmediately(SceneObject* by = nullptr);
    void TriggerIfConditionsMet(SceneObject* by = nullptr);
    void OnTriggerEvent(const Character* character = nullptr);

    /// Its conditions hold, its limit allows another run, and its object is switched on.
    bool AreConditionsMet(SceneObject* by = nullptr) const;
    void AddConditions(const std::vector<EventCondition*>& more);
    /// Runs its own effects, and gives the seconds that they ask to wait.
    float TriggerEffects() const { return RunEffects(effects); }
    /// Records one completed run.
    void SaveTrigger();

    SceneObject* GetTriggerer() const { return triggerer; }
    /// The runs completed since the scene started.
    int GetTriggerCount() const { return trigger_count; }
    /// Its place among its siblings; the lower starts first.
    int GetPriority() const { return priority; }
    const std::vector<std::unique_ptr<EventLine>>& GetLines() const { return event_lines; }

    std::string id;
    EventType trigger_type = EventType::None;
    Ref<SceneObject> trigger_target;  // the region or the event that it watches
    std::string trigger_region;       // or the id of a region, for one that lies outside its own template
    float trigger_value = 0;
    int trigger_limit = 1;  // 0: no limit
    bool pause_gameplay = false;
    std::string comment;

    Signal<> onStart;
    Signal<> onEnd;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Watch(Region& region);
    bool IsDue() const;
    const EventTrigger* FollowedEvent() const;
    float LastRunTime() const;
    bool Fire(SceneObject* by);

    Ref<SceneObject> triggerer;
    int trigger_count = 0;
    int priority = 0;
    std::vector<Ref<EventCondition>> conditions;
    std::vector<Ref<EventEffect>> effects;
    std::vector<std::unique_ptr<EventLine>> event_lines;
};

/// Lends the conditions on its object to every event below it, and can pick one of them.
class EventGroup : public Component {
public:
    /// One of the members whose conditions hold; null when there is none.
    EventTrigger* GetRandom() const;

private:
    void OnCreate() override;

    std::vector<Ref<EventTrigger>> event_list;
};

}  // namespace Marrowvale
