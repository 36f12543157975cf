/*
 * Shows one page at a time out of those found under a container, and lets the two buttons turn
 * them. Every turn goes through TurnBy, which hides the old page, shows the new one and writes the
 * number. The help window also pauses the game while it is shown, and the history window reports
 * its opening.
 */
#include "interface/front/paged_panels.h"

#include <fmt/core.h>

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/the_ui.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Marrowvale {

void PagedPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("pages_content", pages_content);
    fields.Required("nextPageBtn", nextPageBtn);
    fields.Required("prePageBtn", prePageBtn);
    fields.Required("page_number", page_number);
}

void PagedPanel::OnCreate() {
    UIPanel::OnCreate();
    for (HelpPages* page : pages_content->GetComponentsInChildren<HelpPages>()) {
        pages.emplace_back(page);
        page->Hide();
    }
    nextPageBtn->onClick.Connect(this, &PagedPanel::NextPage);
    prePageBtn->onClick.Connect(this, &PagedPanel::PreviousPage);
    // A turn by nothing shows the first page and writes its number, as all were hidden above.
    TurnBy(0);
}

void PagedPanel::TurnBy(int step) {
    const int count = static_cast<int>(pages.size());
    if (count == 0) return;
    pages[static_cast<std::size_t>(index)]->Hide();
    // Adding `count` keeps the sum from going negative: of 5 pages, back from the first gives (0 -
    // 1 + 5) % 5 = 4.
    index = (index + step + count) % count;
    pages[static_cast<std::size_t>(index)]->Show();
    page_number->SetText(fmt::format("{} / {}", index + 1, count));
}

void HelpPanel::OnStart() {
    PagedPanel::OnStart();
    SaveData* save = SaveData::Get();
    if (!save || save->day != 1 || save->GetCustomInt(kGreetedKey) != 0) return;
    save->SetCustomInt(kGreetedKey, 1);
    Show(false);
}

void HelpPanel::Show(bool instant) {
    PagedPanel::Show(instant);
    if (TheGame* game = TheGame::Get()) game->PauseScript(PauseReason::Help);
}

void HelpPanel::Hide(bool instant) {
    PagedPanel::Hide(instant);
    // Must name the same reason as Show, or the pause it asked for would not be lifted.
    if (TheGame* game = TheGame::Get()) game->UnpauseScript(PauseReason::Help);
}

void HistoryPanel::Show(bool instant) {
    PagedPanel::Show(instant);
    TheUI::NoteOpened(BottomBar::History);
}

}  // namespace Marrowvale
