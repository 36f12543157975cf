#include "interface/front/save_load_panel.h"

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
    if (!TheGame::Load(filename))
        WarningBanner::Announce(Localize("That saved game could not be loaded.", "无法读取该存档。"));
}

void SaveLoadLine::OnDeleteButton() {
    SaveSystem::DeleteFile(filename);
}

std::vector<std::string> SaveLoadPanel::ListSaves() {
    std::vector<std::string> names = SaveSystem::GetAllSave();
    std::erase_if(names, [](const std::string& name) {
        return name.find(SaveData::kSnapshotName) != std::string::npos;
    });
    std::ranges::sort(names);
    return names;
}

void SaveLoadPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("lines_content", lines_content);
    fields.Required("inputField", inputField);
    fields.Required("empty_note", empty_note);
    fields.Operation("OnSaveButton", this, &SaveLoadPanel::OnSaveButton);
}

void SaveLoadPanel::Show(bool instant) {
    UIPanel::Show(instant);
    Refresh();
}

void SaveLoadPanel::OnSaveButton() {
    const std::string name = inputField->GetText();
    if (!SaveSystem::IsValidFilename(name)) {
        WarningBanner::Announce(Localize("Give the game a name without dots or slashes.",
                                         "请输入存档名称，不能包含句点或斜杠。"));
    } else if (!TheGame::Get()->Save(name)) {
        WarningBanner::Announce(Localize("The game could not be saved.", "游戏未能保存。"));
    }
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
    inputField->SetText(ListSaves().empty() ? std::string(SaveData::kDefaultName) : SaveData::GetLastSave());
}

void SaveLoadPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (timer.IsDue(kRefreshSeconds)) Refresh();
}

}  // namespace Marrowvale
