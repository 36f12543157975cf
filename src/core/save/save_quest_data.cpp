/*
 * Keeps quest states and progress counters inside the current game's record. A quest must be
 * started before it can be cancelled, completed or failed; otherwise those calls do nothing.
 * Counters are independent of that state and can be set for a quest that was never started.
 */
#include "core/save/save_quest_data.h"

#include "core/save/save_data.h"

namespace Marrowvale {
namespace {

// Joins both names into one flat key: quest "harvest" with counter "wheat" gives "harvest-wheat".
std::string CounterKey(std::string_view quest_id, std::string_view name) {
    return std::string(quest_id).append("-").append(name);
}

}  // namespace

SaveQuestData* SaveQuestData::Get() {
    return SaveData::Get() ? &SaveData::Get()->quest_data : nullptr;
}

void SaveQuestData::StartQuest(std::string_view quest_id) {
    if (!IsQuestStarted(quest_id)) quests_status[quest_id] = kActive;
}

void SaveQuestData::CancelQuest(std::string_view quest_id) {
    // The entry stays in the map with `kNone` rather than being removed.
    if (IsQuestStarted(quest_id)) quests_status[quest_id] = kNone;
}

void SaveQuestData::CompleteQuest(std::string_view quest_id) {
    if (IsQuestStarted(quest_id)) quests_status[quest_id] = kCompleted;
}

void SaveQuestData::FailQuest(std::string_view quest_id) {
    if (IsQuestStarted(quest_id)) quests_status[quest_id] = kFailed;
}

int SaveQuestData::GetQuestProgress(std::string_view quest_id, std::string_view name) const {
    return quests_progress.Get(CounterKey(quest_id, name));
}

void SaveQuestData::SetQuestProgress(std::string_view quest_id, std::string_view name, int value) {
    quests_progress[CounterKey(quest_id, name)] = value;
}

void SaveQuestData::AddQuestProgress(std::string_view quest_id, std::string_view name, int value) {
    int& counter = quests_progress[CounterKey(quest_id, name)];
    counter = SaturatingAdd(counter, value);
}

bool SaveQuestData::IsQuestProgressCompleted(std::string_view quest_id, std::string_view name,
                                             int max) const {
    // Uses `Find` rather than `Get`, so a counter that was never set is not complete even when
    // `max` is 0.
    const int* counter = quests_progress.Find(CounterKey(quest_id, name));
    return counter && *counter >= max;
}

}  // namespace Marrowvale
