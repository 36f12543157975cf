#include "core/data/quest_data.h"

#include "core/data/mv_data.h"
#include "core/save/save_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

namespace {

const SaveQuestData& Saved() {
    return SaveData::Get()->quest_data;
}

template <class Accept>
std::vector<QuestData*> QuestsWhere(Accept accept) {
    std::vector<QuestData*> quests;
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
}

int QuestData::GetQuestStatus() const {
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
