/*
 * Runs story events one at a time. Events that have to wait sit in trigger_list; OnUpdate takes
 * the one with the lowest priority number, runs its effects, then works through its queued lines,
 * each held until its wait is over and its message is closed. Effects and signal listeners can
 * call back in and start or stop events midway, so run_number changes when an event begins or
 * stops, and code that has just run effects compares it before going on. The running event's id is
 * kept in the save data, from which OnStart triggers it again.
 */
#include "events/event_manager.h"

#include "core/data/craft_data.h"
#include "core/game/the_game.h"
#include "core/save/save_event_data.h"
#include "events/dialogue/dialogue_message.h"
#include "events/event_trigger.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "world/objects/mv_object.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

/// Long enough for the next event to take over the pause without play running in between.
constexpr float kUnpauseDelay = 0.1f;
/// Events may start each other in a circle. Past this depth the next one waits for the next frame.
constexpr int kMostNestedStarts = 16;

}  // namespace

bool EventManager::IsActive() {
    return Get() && Get()->IsEnabled();
}

bool EventManager::IsReady() {
    return IsActive() && !Get()->IsRunning() && !TheGame::Get()->IsPaused();
}

void EventManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("use_custom_audio", use_custom_audio);
}

void EventManager::OnStart() {
    const std::string& interrupted = SaveEventData::Get()->current_event;
    if (EventTrigger* event = interrupted.empty() ? nullptr : EventTrigger::Get(interrupted))
        event->Trigger();
}

void EventManager::OnUpdate() {
    event_timer += Time::Delta();
    // A line with an open message stays until StopDialogue clears it. StopEventLine sets timer and
    // pause to 0, and as 0 > 0 is false, the next line starts on a later update.
    if (current_event && current_event_line && !current_message && event_timer > pause_duration)
        StopEventLine();
    if (event_timer > pause_duration && !current_event_line) Advance();

    if (should_unpause && event_timer > kUnpauseDelay) {
        is_paused = false;
        should_unpause = false;
        onUnpauseGameplay.Emit();
        TheGame::Get()->UnpauseScript(PauseReason::Story);
    }
}

void EventManager::Advance() {
    if (!event_line_queue.empty()) {
        EventLine* line = event_line_queue.front();
        event_line_queue.pop_front();
        if (line) line->TriggerLineIfMet();
    } else if (current_event) {
        StopEvent();
    } else if (is_paused || !TheGame::Get()->IsPaused()) {  // the last event's own pause holds nothing back
        EventTrigger* next = GetPriorityTriggerList();
        // Taken off the list before it starts, so that a request made while it begins is kept.
        std::erase(trigger_list, next);
        StartEvent(next);
    }
}

void EventManager::WaitFor(float seconds) {
    event_timer = 0;
    pause_duration = seconds;
}

void EventManager::StartEvent(EventTrigger* event) {
    if (!event || event == current_event) return;
    // The running event ends even if the new one is then put off by the depth limit.
    StopEvent();
    if (nested_starts >= kMostNestedStarts) {
        AddToTriggerList(event);
        return;
    }
    ++nested_starts;
    Begin(*event);
    --nested_starts;
}

void EventManager::Begin(EventTrigger& event) {
    // Remembers which run this is. If it is 7 and an effect starts another event, stopping makes
    // the number 8 and beginning makes it 9, so the check below returns before this event's lines
    // join the other's queue.
    const int run = ++run_number;
    current_event = &event;
    current_message = nullptr;
    // A pause left by the previous event carries over if this one pauses too; otherwise OnUpdate
    // lifts it.
    should_unpause = is_paused && !event.pause_gameplay;

    const float wait = event.TriggerEffects();
    if (run != run_number) return;
    WaitFor(wait);
    SaveEventData::Get()->current_event = event.id;
    for (const auto& line : event.GetLines()) event_line_queue.emplace_back(line.get());
    onEventStart.Emit(&event);
    event.onStart.Emit();

    // Listeners may have replaced the event, hence the second run check. Testing is_paused avoids
    // a second PauseScript when the pause was carried over.
    if (run == run_number && event.pause_gameplay && !is_paused) {
        is_paused = true;
        onPauseGameplay.Emit();
        TheGame::Get()->PauseScript(PauseReason::Story);
    }
}

void EventManager::StopEvent() {
    StopDialogue();
    EventTrigger* event = std::exchange(current_event, nullptr);
    if (!event) return;
    ++run_number;
    StopEventLine();
    should_unpause = is_paused;
    event->SaveTrigger();
    event_line_queue.clear();
    SaveEventData::Get()->current_event.clear();
    // The queue and the saved id are cleared before the signals, because a listener may start
    // another event that fills both.
    onEventEnd.Emit(event);
    event->onEnd.Emit();
}

void EventManager::StartEventLine(EventLine* line) {
    if (!line || line == current_event_line) return;
    const int run = run_number;
    current_event_line = line;
    current_message = nullptr;

    const float wait = line->TriggerEffects();
    if (run != run_number) return;
    WaitFor(wait);
    // A message replaces this wait with its own pause.
    StartDialogue(line->dialogue);
}

void EventManager::StopEventLine() {
    WaitFor(0);
    current_event_line = nullptr;
    current_message = nullptr;
}

void EventManager::StartDialogue(DialogueMessage* message) {
    if (!message) return;
    StopDialogue();
    current_message = message;
    WaitFor(message->pause);
    onDialogueMessageStart.Emit(current_event_line, message);
    message->onStart.Emit();
}

void EventManager::StopDialogue() {
    DialogueMessage* message = std::exchange(current_message, nullptr);
    if (!message) return;
    WaitFor(message->pause);
    message->onEnd.Emit();
    onDialogueMessageEnd.Emit(current_event_line, message);
}

void EventManager::SelectChoice(int choice_index) {
    DialogueChoice* choice = current_event_line ? current_event_line->GetChoice(choice_index) : nullptr;
    if (!choice) return;
    StopDialogue();
    choice->onSelect.Emit(choice_index);
    // Without go_to, the line ends once the message's pause is over and the queue goes on.
    if (choice->go_to) choice->go_to->TriggerImmediately();
}

void EventManager::AddToTriggerList(EventTrigger* event) {
    if (event && !IsInTriggerList(event)) trigger_list.emplace_back(event);
}

bool EventManager::IsInTriggerList(const EventTrigger* event) const {
    return std::ranges::find(trigger_list, event, &Ref<EventTrigger>::Get) != trigger_list.end();
}

EventTrigger* EventManager::GetPriorityTriggerList() const {
    EventTrigger* first = nullptr;
    for (EventTrigger* event : trigger_list) {
        // The strict comparison keeps the earlier request on a tie: priorities 5, 2, 2 give the
        // second entry.
        if (event && (!first || event->GetPriority() < first->GetPriority())) first = event;
    }
    return first;
}

SceneObject* EventManager::GetEventTriggerer() const {
    return current_event ? current_event->GetTriggerer() : nullptr;
}

void EventManager::SetCustomTarget(const std::string& id, SceneObject* object) {
    if (!id.empty() && object) custom_targets[id] = object;
}

SceneObject* EventManager::GetCustomTarget(const std::string& id) const {
    const auto found = custom_targets.find(id);
    return found == custom_targets.end() ? nullptr : found->second.Get();
}

void EventManager::SelectRandomTargets(const std::string& target_id, const GroupData* group, int quantity) {
    if (IsBlank(target_id)) return;
    // However large the quantity, one object gets the name; an empty draw leaves the old target.
    if (const Selectable* chosen = Random::Shared().Pick(Selectable::GetRandom(group, quantity)))
        SetCustomTarget(target_id, &chosen->Object());
}

std::string EventManager::GetTargetTitle(const std::string& target_id) const {
    const SceneObject* target = GetCustomTarget(target_id);
    const MVObject* object = target ? target->GetComponent<MVObject>() : nullptr;
    const auto* craftable = object ? dynamic_cast<const CraftData*>(object->GetData()) : nullptr;
    return craftable ? craftable->title : std::string();
}

void EventManager::RollRandomValue(std::string_view id, float min, float max) {
    // Shares its ids with custom floats, so setting a custom float of the same id overwrites the
    // roll.
    SaveEventData::Get()->SetCustomFloat(id, Random::Shared().Range(min, max));
}

float EventManager::GetRandomValue(std::string_view id) {
    return SaveEventData::Get()->GetCustomFloat(id);
}

}  // namespace Marrowvale
