#pragma once

#include "core/save/save_map.h"

namespace Marrowvale {

/// How far each quest has come.
struct SaveQuestData {
    enum Status { kNone = 0, kActive = 1, kCompleted = 2, kFailed = 3 };

    /// That of the current game; null when there is none.
    static SaveQuestData* Get();

    int GetQuestStatus(std::string_view quest_id) const { return quests_status.Get(quest_id); }
    bool IsQuestStarted(std::string_view quest_id) const { return GetQuestStatus(quest_id) > kNone; }
    bool IsQuestActive(std::string_view quest_id) const { return GetQuestStatus(quest_id) == kActive; }
    bool IsQuestCompleted(std::string_view quest_id) const { return GetQuestStatus(quest_id) == kCompleted; }
    bool IsQuestFailed(std::string_view quest_id) const { return GetQuestStatus(quest_id) == kFailed; }

    /// Only a quest that has not been started.
    void StartQuest(std::string_view quest_id);
    // Any quest that has been started, even one that is over.
    void CancelQuest(std::string_view quest_id);
    void CompleteQuest(std::string_view quest_id);
    void FailQuest(std::string_view quest_id);

    int GetQuestProgress(std::string_view quest_id, std::string_view name) const;
    void SetQuestProgress(std::string_view quest_id, std::string_view name, int value);
    void AddQuestProgress(std::string_view quest_id, std::string_view name, int value);
    /// False for a counter that was never set, whatever `max` is.
    bool IsQuestProgressCompleted(std::string_view quest_id, std::string_view name, int max) const;

    StringMap<int> quests_status;
    StringMap<int> quests_progress;
};

}  // namespace Marrowvale
