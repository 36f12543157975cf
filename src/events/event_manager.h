#pragma once

#include <deque>
#include <map>

#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class DialogueMessage;
class EventLine;
class EventTrigger;
class GroupData;

/// Runs the story, one event at a time and line by line. Its pauses are real seconds, and go on while play
/// is paused.
class EventManager : public Component, public Singleton<EventManager> {
public:
    static bool IsActive();
    /// Active, with no event running and play not paused.
    static bool IsReady();

    void Describe(Fields& fields) override;

    /// Ends the running event, which counts as a run of it, and starts this one.
    void StartEvent(EventTrigger* event);
    void StopEvent();
    void StartEventLine(EventLine* line);
    void StopEventLine();
    /// The current line lasts until its message is stopped.
    void StartDialogue(DialogueMessage* message);
    void StopDialogue();
    /// Closes the message, and starts the choice's event if it has one.
    void SelectChoice(int choice_index);

    void AddToTriggerList(EventTrigger* event);
    bool IsInTriggerList(const EventTrigger* event) const;
    /// The pending event that will start next.
    EventTrigger* GetPriorityTriggerList() const;

    bool IsRunning() const { return current_event != nullptr; }
    EventTrigger* GetCurrent() const { return current_event; }
    EventLine* GetCurrentLine() const { return current_event_line; }
    DialogueMessage* GetCurrentMessage() const { return current_message; }
    SceneObject* GetEventTriggerer() const;
    /// Changes whenever an event starts or stops, which tells a caller that it has been interrupted.
    int GetRunNumber() const { return run_number; }

    // Objects that effects refer to by name. They are not saved.
    void SetCustomTarget(const std::string& id, SceneObject* object);
    SceneObject* GetCustomTarget(const std::string& id) const;
    void DeleteCustomTarget(const std::string& id) { custom_targets.erase(id); }
    void SelectRandomTargets(const std::string& target_id, const GroupData* group, int quantity);
    /// The base title of the target's definition; empty when it has none.
    std::string GetTargetTitle(const std::string& target_id) const;
    void SetLastCreated(SceneObject* object) { last_created = object; }
    SceneObject* GetLastCreated() const { return last_created; }

    /// Kept among the story's custom floats.
    static void RollRandomValue(std::string_view id, float min, float max);
    static float GetRandomValue(std::string_view id);

    Signal<EventTrigger*> onEventStart;
    Signal<EventTrigger*> onEventEnd;
    Signal<EventLine*, DialogueMessage*> onDialogueMessageStart;
    Signal<EventLine*, DialogueMessage*> onDialogueMessageEnd;
    Signal<> onPauseGameplay;
    Signal<> onUnpauseGameplay;
    bool use_custom_audio = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Advance();
    void Begin(EventTrigger& event);
    void WaitFor(float seconds);

    Ref<EventTrigger> current_event;
    Ref<EventLine> current_event_line;
    Ref<DialogueMessage> current_message;
    std::vector<Ref<EventTrigger>> trigger_list;  // in the order they fired
    std::deque<Ref<EventLine>> event_line_queue;
    Ref<SceneObject> last_created;
    std::map<std::string, Ref<SceneObject>> custom_targets;

    float event_timer = 0;
    float pause_duration = 0;
    bool is_paused = false;  // play is paused, and by this manager
    bool should_unpause = false;
    int run_number = 0;
    int nested_starts = 0;
};

}  // namespace Marrowvale
