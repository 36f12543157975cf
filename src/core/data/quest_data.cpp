/*
 * Answers questions about a quest from the current save and passes changes on to the scene's
 * QuestManager. The definition holds no progress itself: the save is asked by quest_id, while the
 * manager is handed the quest. The list functions filter quest_list with the same questions, so
 * their result is a snapshot that later changes do not update.
 */
#include "core/data/quest_data.h"

#include "core/data/mv_data.h"
#include "core/save/save_data.h"
#include "events/quest_manager.h"
#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

namespace {

// Fetched anew on each call, so that answers follow whichever save is current. A save must exist
// before any status is asked.
const SaveQuestData& Saved() {
    return SaveData::Get()->quest_data;
}

template <class Accept>
std::vector<QuestData*> QuestsWhere(Accept accept) {
    std::vector<QuestData*> quests;
    // Keeps the order of quest_list. A pointer to a member function works as the filter because
    // the ranges algorithms call it through std::invoke.
    std::ranges::copy_if(QuestData::quest_list, std::back_inserter(quests), accept);
    return quests;
}

}  // namespace

std::vector<QuestData*> QuestData::GetAllActive() {
    return QuestsWhere(&QuestData::IsActive);
}

std::vector<QuestData*> QuestData::GetAllStarted() {
    return QuestsWhere(&QuestData::IsStarted);
}

std::vector<QuestData*> QuestData::GetAllActiveOrCompleted() {
    return QuestsWhere([](const QuestData* quest) { return quest->IsActive() || quest->IsCompleted(); });
}

std::vector<QuestData*> QuestData::GetAllActiveOrFailed() {
    return QuestsWhere([](const QuestData* quest) { return quest->IsActive() || quest->IsFailed(); });
}

void QuestData::Describe(Fields& fields) {
    DescribeId(fields, *this, quest_id, "quest_id");
    fields("icon", icon);
    fields.Text("title", title, optionTitle);
    fields("desc", desc);
    fields("sort_order", sort_order);
    fields.Operation("Start", this, &QuestData::Start);
    fields.Operation("Complete", this, &QuestData::Complete);
    fields.Operation("Fail", this, &QuestData::Fail);
    fields.Operation("Cancel", this, &QuestData::Cancel);
}

void QuestData::Start() {
    // Without a manager the call does nothing and reports nothing, and the same goes for the five
    // methods that follow.
    if (QuestManager* manager = QuestManager::Get()) manager->StartQuest(this);
}
void QuestData::Complete() {
    if (QuestManager* manager = QuestManager::Get()) manager->CompleteQuest(this);
}
void QuestData::Fail() {
    if (QuestManager* manager = QuestManager::Get()) manager->FailQuest(this);
}
void QuestData::Cancel() {
    if (QuestManager* manager = QuestManager::Get()) manager->CancelQuest(this);
}
void QuestData::AddQuestProgress(std::string_view name, int value) const {
    if (QuestManager* manager = QuestManager::Get()) manager->AddQuestProgress(this, name, value);
}
void QuestData::SetQuestProgress(std::string_view name, int value) const {
    if (QuestManager* manager = QuestManager::Get()) manager->SetQuestProgress(this, name, value);
}

int QuestData::GetQuestStatus() const {
    // The cast hands out the saved status as its bare number, so callers depend on the numbering
    // used by the save.
    return static_cast<int>(Saved().GetQuestStatus(quest_id));
}
bool QuestData::IsStarted() const {
    return Saved().IsQuestStarted(quest_id);
}
bool QuestData::IsActive() const {
    return Saved().IsQuestActive(quest_id);
}
bool QuestData::IsCompleted() const {
    return Saved().IsQuestCompleted(quest_id);
}
bool QuestData::IsFailed() const {
    return Saved().IsQuestFailed(quest_id);
}
int QuestData::GetQuestProgress(std::string_view name) const {
    return Saved().GetQuestProgress(quest_id, name);
}

}  // namespace Marrowvale
