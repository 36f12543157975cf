// Which game Continue takes up.

#include <algorithm>

#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "platform/storage/preferences.h"

namespace Marrowvale {
namespace {

/// Only with `tell`, a scene that is missing is logged.
bool IsPlayable(const SaveData* save, bool tell) {
    if (!save) return false;
    return tell ? SceneNav::CheckSceneExists(save->current_scene)
                : SceneNav::DoSceneExist(save->current_scene);
}

}  // namespace

SaveData::Latest SaveData::ReadLatest(bool tell) {
    // The files' times are this machine's own, and so keep their order through a change of zone or of
    // summer time, unlike the clock's reading inside each save. The last-used name goes before them all,
    // unless a later save could not record its own: a file copied in with a time from a clock that ran
    // ahead, or made by another program since, is then not taken for the game that the player saved.
    std::vector<Files::Listed> saves = SaveSystem::ListPlayerSaves();
    const std::string last = SaveSystem::GetLastSave();
    if (!SaveSystem::IsLastNameLost() && Preferences::CanStore()) {
        const auto used = std::ranges::find(saves, last, &Files::Listed::name);
        if (used != saves.end()) std::rotate(saves.begin(), used, used + 1);
    }

    // A file is read whole only while none before it could be played. Of those, only the last-used save is
    // logged when it fails: the player did not ask for any of the others in particular, and a folder of
    // damaged files is not to fill the log.
    Latest latest;
    for (Files::Listed& save : saves) {
        const bool asked_for = tell && save.name == last;
        std::shared_ptr<SaveData> game =
            asked_for ? SaveSystem::LoadFile(save.name) : SaveSystem::PeekFile(save.name);
        if (IsPlayable(game.get(), asked_for)) {
            latest.game = std::move(game);
            latest.name = std::move(save.name);
            return latest;
        }
        if (latest.passed_over.empty()) latest.passed_over = std::move(save.name);
    }
    return latest;
}

}  // namespace Marrowvale
