/*
 * Guards each change of a quest's status, writes it to the save data and then announces it by a
 * signal. The manager keeps no status of its own: it asks the quest and writes to the save.
 * Counters skip the status check, and a null quest reads as 0.
 */
#include "events/quest_manager.h"

#include "core/data/quest_data.h"
#include "core/save/save_quest_data.h"

namespace Marrowvale {

void QuestManager::StartQuest(QuestData* quest) {
    if (!quest || quest->IsStarted()) return;
    // Stored before the signal goes out, so that listeners find the start already recorded. The
    // other three moves keep the same order.
    SaveQuestData::Get()->StartQuest(quest->quest_id);
    onQuestStart.Emit(quest);
}

void QuestManager::CompleteQuest(QuestData* quest) {
    if (!quest || !quest->IsActive()) return;
    SaveQuestData::Get()->CompleteQuest(quest->quest_id);
    onQuestComplete.Emit(quest);
}

void QuestManager::FailQuest(QuestData* quest) {
    if (!quest || !quest->IsActive()) return;
    SaveQuestData::Get()->FailQuest(quest->quest_id);
    onQuestFail.Emit(quest);
}

void QuestManager::CancelQuest(QuestData* quest) {
    if (!quest || !quest->IsActive()) return;
    SaveQuestData::Get()->CancelQuest(quest->quest_id);
    onQuestCancel.Emit(quest);
}

int QuestManager::GetQuestStatus(const QuestData* quest) const {
    return quest ? quest->GetQuestStatus() : 0;
}

void QuestManager::SetQuestProgress(const QuestData* quest, std::string_view progress, int value) {
    if (quest) SaveQuestData::Get()->SetQuestProgress(quest->quest_id, progress, value);
}

void QuestManager::AddQuestProgress(const QuestData* quest, std::string_view progress, int value) {
    if (quest) SaveQuestData::Get()->AddQuestProgress(quest->quest_id, progress, value);
}

int QuestManager::GetQuestProgress(const QuestData* quest, std::string_view progress) const {
    return quest ? quest->GetQuestProgress(progress) : 0;
}

}  // namespace Marrowvale
