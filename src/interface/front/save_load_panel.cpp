#include "interface/front/save_load_panel.h"

#include <fmt/core.h>

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/ui/warning_banner.h"
#include "platform/resource/fields.h"
#include "platform/storage/files.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshSeconds = 1;

/// The story keeps its snapshot under such a name: a save of the player's would be hidden from the list,
/// and the story would write over it.
bool IsKeptForTheStory(std::string_view name) {
    return name.find(SaveData::kSnapshotName) != std::string_view::npos;
}

/// What the field offers when the window opens: the name that "Save and leave" would write.
std::string ProposedName() {
    if (SaveData::Get() && !SaveData::file_loaded.empty()) return SaveData::file_loaded;
    return SaveLoadPanel::ListSaves().empty() ? std::string(SaveData::kDefaultName) : SaveData::GetLastSave();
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

void SaveLoadLine::SetLine(const std::string& name) {
    const bool exists = SaveSystem::DoesFileExist(name);
    Object().SetActive(exists);
    if (!exists) return;
    std::string new_stamp = Files::Stamp(SaveSystem::GetPath(name));
    if (name == filename && new_stamp == stamp) return;
    filename = name;
    stamp = std::move(new_stamp);

    const std::unique_ptr<SaveData> save = SaveSystem::PeekFile(name);
    title->SetText(name);
    time->SetText(save ? save->last_save.Format() : Localize("Unreadable", "无法读取"));
    version->SetText(save ? save->version : "");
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

void SaveQuestion::Load(const std::string& name) {
    if (!TheGame::Load(name))
        WarningBanner::Announce(Localize("That saved game could not be loaded.", "无法读取该存档。"));
}

void SaveQuestion::Confirm() {
    Hide(false);
    SaveLoadPanel* panel = SaveLoadPanel::Get();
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
    question->SetText(fmt::format(fmt::runtime(Localize(en, zh)), name));
    Show(false);
}

std::vector<std::string> SaveLoadPanel::ListSaves() {
    std::vector<std::string> names = SaveSystem::GetAllSave();
    std::erase_if(names, IsKeptForTheStory);
    std::ranges::sort(names);
    return names;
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
}

void SaveLoadPanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    question->Hide(instant);
}

void SaveLoadPanel::OnSaveButton() {
    const std::string name = inputField->GetText();
    if (!SaveSystem::IsValidFilename(name)) {
        WarningBanner::Announce(Localize("Give the game a name without dots or slashes.",
                                         "请输入存档名称，不能包含句点或斜杠。"));
    } else if (IsKeptForTheStory(name)) {
        WarningBanner::Announce(Localize("That name belongs to the game itself. Choose another.",
                                         "此名称为游戏保留，请换一个名称。"));
    } else if (SaveSystem::DoesFileExist(name) && !SaveData::IsCurrentFile(name)) {
        question->AskOverwrite(name);
    } else {
        SaveUnder(name);
    }
}

void SaveLoadPanel::SaveUnder(const std::string& name) {
    if (!TheGame::Get()->Save(name))
        WarningBanner::Announce(Localize("The game could not be saved.", "游戏未能保存。"));
    Refresh();
}

void SaveLoadPanel::Refresh() {
    timer.Restart();
    const std::vector<std::string> names = ListSaves();
    empty_note->SetActive(names.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < names.size()) {
            lines[i]->SetLine(names[i]);
        } else {
            lines[i]->Hide();
        }
    }
}

void SaveLoadPanel::OnCreate() {
    UIPanel::OnCreate();
    for (SaveLoadLine* line : lines_content->GetComponentsInChildren<SaveLoadLine>())
        lines.emplace_back(line);
}

void SaveLoadPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (timer.IsDue(kRefreshSeconds)) Refresh();
}

}  // namespace Marrowvale
