/*
 * Fills a fixed set of lines with the active quests, highest `sort_order` first, and does so again
 * every two seconds. Lines without a quest are hidden, as are the title and the panel when there
 * are no quests.
 */
#include "interface/hud/quest_ui.h"

#include "core/data/quest_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshInterval = 2;  // seconds

}  // namespace

void QuestLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", title);
    fields.Required("description", description);
}

void QuestLine::SetQuest(const QuestData& quest) {
    title->SetText(quest.GetTitle());
    description->SetText(quest.desc);
    description->Object().SetActive(!quest.desc.empty());
    Object().SetActive(true);
}

void QuestUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", title);
    fields.Required("panel", panel);
    fields("quest_lines", quest_lines);
}

void QuestUI::RefreshQuest() {
    std::vector<QuestData*> quests = QuestData::GetAllActive();
    // Stable, so quests of equal order don't trade places from one refresh to the next while
    // `GetAllActive` lists them alike.
    std::ranges::stable_sort(quests, std::greater{}, &QuestData::sort_order);
    ShowQuests(quests);
}

void QuestUI::OnUpdate() {
    if (refresh_timer.IsDue(kRefreshInterval)) RefreshQuest();
}

void QuestUI::ShowQuests(const std::vector<QuestData*>& quests) {
    // Their objects rather than the parts, so that the log below moves up into the room.
    title->Object().SetActive(!quests.empty());
    panel->Object().SetActive(!quests.empty());
    for (std::size_t i = 0; i < quest_lines.size(); ++i)
        i < quests.size() ? quest_lines[i]->SetQuest(*quests[i]) : quest_lines[i]->Hide();
}

}  // namespace Marrowvale
