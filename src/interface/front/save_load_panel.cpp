/*
 * Lists the player's saves and lets them be written, loaded and deleted. The panel has a fixed set
 * of rows which it fills again as the list scrolls, with a spacer above and below standing for the
 * saves out of view. Rows pass loads and deletions to the question window, which remembers the
 * deed and the name until the player confirms. Refresh runs on opening, after a save or a
 * deletion, and on a timer, so the rows follow the folder.
 */
#include "interface/front/save_load_panel.h"

#include <fmt/core.h>

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/ui/warning_banner.h"
#include "platform/base/language.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshSeconds = 1;

/// What the field offers when the window opens: the name that "Save and leave" would write.
std::string ProposedName() {
    // A game in play that came from a file keeps that file's name.
    if (SaveData::Get() && !SaveData::file_loaded.empty()) return SaveData::file_loaded;
    // Otherwise the last save's name is offered, or the default when the player has no saves.
    return SaveSystem::ListPlayerSaves().empty() ? std::string(SaveData::kDefaultName)
                                                 : SaveData::GetLastSave();
}

}  // namespace

void SaveLoadLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", title);
    fields.Required("time", time);
    fields.Required("version", version);
    fields.Operation("OnLoadButton", this, &SaveLoadLine::OnLoadButton);
    fields.Operation("OnDeleteButton", this, &SaveLoadLine::OnDeleteButton);
}

// A null header marks a save that could not be read. Its row still shows and keeps the name, so it
// can be deleted.
void SaveLoadLine::SetLine(const Files::Listed& save, const SaveFormat::Header* header) {
    filename = save.name;
    title->SetText(save.name);
    time->SetText(header ? DateTime::At(save.written).Format() : Localize("Unreadable", "无法读取"));
    version->SetText(header ? header->version : "");
    Object().SetActive(true);
}

void SaveLoadLine::OnLoadButton() {
    // A game in play would be lost with whatever it has not saved, so the player is asked first.
    SaveLoadPanel* panel = SaveLoadPanel::Get();
    if (panel && SaveData::Get()) {
        panel->question->AskLoad(filename);
    } else {
        SaveQuestion::Load(filename);
    }
}

void SaveLoadLine::OnDeleteButton() {
    if (SaveLoadPanel* panel = SaveLoadPanel::Get()) panel->question->AskDelete(filename);
}

void SaveQuestion::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("question", question);
    fields.Operation("Confirm", this, &SaveQuestion::Confirm);
}

void SaveQuestion::AskOverwrite(const std::string& name) {
    Ask(Deed::Overwrite, name, "“{}” holds another game. Save over it? That game will be lost.",
        "“{}”中是另一局游戏。要覆盖它吗？那局游戏将会丢失。");
}

void SaveQuestion::AskDelete(const std::string& name) {
    Ask(Deed::Delete, name, "Delete the saved game “{}”? It cannot be brought back.",
        "要删除存档“{}”吗？删除后无法恢复。");
}

void SaveQuestion::AskLoad(const std::string& name) {
    Ask(Deed::Load, name, "Load “{}”? Whatever you have not saved in this game is lost.",
        "要读取“{}”吗？本局未保存的进度将会丢失。");
}

// Loads with and without a question both end here, so a failure is told the same way.
void SaveQuestion::Load(const std::string& name) {
    if (!TheGame::Load(name))
        WarningBanner::Announce(Localize("That saved game could not be loaded.", "无法读取该存档。"));
}

void SaveQuestion::Confirm() {
    Hide(false);
    SaveLoadPanel* panel = SaveLoadPanel::Get();
    // Overwriting needs the panel, which does the saving, and without it nothing happens. Deleting
    // goes ahead either way.
    if (deed == Deed::Overwrite && panel) {
        panel->SaveUnder(filename);
    } else if (deed == Deed::Delete) {
        SaveSystem::DeleteFile(filename);
        if (panel) panel->Refresh();
    } else if (deed == Deed::Load) {
        Load(filename);
    }
}

void SaveQuestion::Ask(Deed what, const std::string& name, std::string_view en, std::string_view zh) {
    deed = what;
    filename = name;
    // The text is picked by language at run time, hence fmt::runtime, and a malformed one would
    // throw only then. Each needs one {} for the name. The name is an argument, so braces in it
    // are printed as they stand.
    question->SetText(fmt::format(fmt::runtime(Localize(en, zh)), name));
    Show(false);
}

void SaveLoadPanel::TellOfTheLostName() {
    WarningBanner::Announce(
        Localize("Saved, but the settings file cannot be written. Continue takes up the newest save.",
                 "已保存，但无法写入设置文件。“继续游戏”将读取最新的存档。"));
}

void SaveLoadPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("lines_content", lines_content);
    fields.Required("inputField", inputField);
    fields.Required("empty_note", empty_note);
    fields.Required("question", question);
    fields.Operation("OnSaveButton", this, &SaveLoadPanel::OnSaveButton);
}

void SaveLoadPanel::Show(bool instant) {
    UIPanel::Show(instant);
    inputField->SetText(ProposedName());
    Refresh();
    scroll->ScrollTo(0);
}

void SaveLoadPanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    // The question is a window of its own and has to be closed along with this one.
    question->Hide(instant);
}

// The tests run from the name itself to the file behind it. Saving again to the current game's own
// file goes straight through; only a file of another game brings up the question.
void SaveLoadPanel::OnSaveButton() {
    const std::string name = inputField->GetText();
    if (!SaveSystem::IsValidFilename(name)) {
        WarningBanner::Announce(Localize("Give the game a name without dots or slashes.",
                                         "请输入存档名称，不能包含句点或斜杠。"));
    } else if (SaveSystem::IsKeptForTheStory(name)) {
        WarningBanner::Announce(Localize("That name belongs to the game itself. Choose another.",
                                         "此名称为游戏保留，请换一个名称。"));
    } else if (SaveSystem::DoesFileExist(name) && !SaveData::IsCurrentFile(name)) {
        question->AskOverwrite(name);
    } else {
        SaveUnder(name);
    }
}

// Needs a game in play, whose Save does the writing. The lost name is mentioned only when the save
// itself went well.
void SaveLoadPanel::SaveUnder(const std::string& name) {
    if (!TheGame::Get()->Save(name)) {
        WarningBanner::Announce(Localize("The game could not be saved.", "游戏未能保存。"));
    } else if (SaveSystem::IsLastNameLost()) {
        TellOfTheLostName();
    }
    Refresh();
    scroll->ScrollTo(0);  // where the save that was just written lies
}

void SaveLoadPanel::Refresh() {
    // Any refresh, not just the timed one, starts the wait anew.
    timer.Restart();
    // The folder is listed again only when it has changed. The rows are filled regardless, since
    // HeaderOf checks the file behind each one.
    if (folder.Changed(UserFolder::Path())) saves = SaveSystem::ListPlayerSaves();
    empty_note->SetActive(saves.empty());
    FillRows();
}

void SaveLoadPanel::OnCreate() {
    UIPanel::OnCreate();
    for (SaveLoadLine* line : lines_content->GetComponentsInChildren<SaveLoadLine>())
        lines.emplace_back(line);
    scroll = lines_content->GetComponent<ScrollView>();
    // The spacers are children of the list like the rows, and this one must come before them all.
    // Both stay off until FillRows finds saves out of view.
    rows_above = &Scene::Create("RowsAbove", &*lines_content);
    rows_above->SetSiblingIndex(0);
    rows_below = &Scene::Create("RowsBelow", &*lines_content);
    for (const Ref<SceneObject>& spacer : {rows_above, rows_below}) spacer->SetActive(false);
}

void SaveLoadPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (timer.IsDue(kRefreshSeconds)) {
        Refresh();
    } else if (FirstInView() != first_shown) {
        FillRows();
    }
}

// Gives the index of the save for the top row. With a pitch of 60 and 130 scrolled, 2 rows have
// passed; with 20 saves and 8 rows the answer stops at 12, so the last rows stay full. The early
// return also keeps that subtraction from wrapping below zero.
std::size_t SaveLoadPanel::FirstInView() {
    if (saves.size() <= lines.size() || pitch <= 0) return 0;
    // A negative scroll is raised to 0 first, as it could not be cast to an unsigned number.
    const auto passed = static_cast<std::size_t>(std::max(scroll->Scrolled(), 0.0f) / pitch);
    return std::min(passed, saves.size() - lines.size());
}

void SaveLoadPanel::FillRows() {
    const std::size_t rows = lines.size();
    if (saves.size() > rows && pitch <= 0 && rows > 1) {
        // Every row is in use from here on, and they are all alike.
        for (const Ref<SaveLoadLine>& line : lines) line->Object().SetActive(true);
        Widget& one = Widget::Of(lines[0]->Object());
        // The pitch is a row's height plus the gap, taken from the tops of two neighbours: 500 and
        // 440 give 60. It is measured once, when the saves first outnumber the rows, and a single
        // row has no neighbour to measure by.
        pitch = one.CanvasRect().max.y - Widget::Of(lines[1]->Object()).CanvasRect().max.y;
    }
    // Has to follow the measuring, because FirstInView answers 0 without a pitch. OnUpdate
    // compares against the value kept here.
    first_shown = FirstInView();
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t shown = first_shown + row;
        if (shown < saves.size()) {
            lines[row]->SetLine(saves[shown], HeaderOf(saves[shown].name));
        } else {
            lines[row]->Hide();
        }
    }

    // A spacer stands for a number of rows, less the gap that the list puts after it as after any row.
    const std::size_t below = saves.size() - std::min(saves.size(), first_shown + rows);
    // With a pitch of 60 and rows 50 high the gap is 10. For 20 saves in 8 rows from the third on,
    // the spacers stand for 2 and 10 saves and are 110 and 590 high, so the list is as long as 20
    // real rows.
    const float gap = pitch > 0 ? pitch - Widget::Of(lines[0]->Object()).Size().y : 0;
    for (const auto& [spacer, count] : {std::pair{rows_above, first_shown}, std::pair{rows_below, below}}) {
        spacer->SetActive(count > 0 && pitch > 0);
        // For no rows the height would come out as minus the gap.
        if (count > 0)
            Widget::Of(*spacer).SetHeight({Length::Kind::Fixed, static_cast<float>(count) * pitch - gap});
    }
    scroll->ScrollTo(scroll->Scrolled());  // within the list, which may have grown shorter
}

// Reads a save's header only when its file's stamp has changed, as this runs for each filled row
// at every refresh. A failed reading is kept too, so an unreadable file is not tried again until
// it changes. The pointer leads into `seen` and is meant for use at once.
const SaveFormat::Header* SaveLoadPanel::HeaderOf(const std::string& name) {
    // Taken before the header is read: if the file is written in between, the next stamp differs
    // and the header is read again.
    std::string stamp = Files::Stamp(SaveSystem::GetPath(name));
    Seen& entry = seen[name];
    // An empty stamp cannot show a change, so the header is then read every time.
    if (entry.stamp != stamp || stamp.empty()) {
        entry.header = SaveSystem::PeekHeader(name);
        entry.stamp = std::move(stamp);
    }
    return entry.header ? &*entry.header : nullptr;
}

}  // namespace Marrowvale
