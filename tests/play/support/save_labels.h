#pragma once

#include "platform/base/language.h"
#include "play/support/label.h"

/// What the menus and the save window show, as the playtests that save, load and leave look for it.
namespace Marrowvale::SaveLabels {

inline const LocalText kContinue{"Continue", "继续游戏"};
inline const LocalText kSave{"Save", "保存"};
inline const LocalText kLoad{"Load", "读取"};
inline const LocalText kConfirm{"Confirm", "确定"};
inline const LocalText kLeave{"Leave the colony", "离开聚落"};
inline const LocalText kSaveAndLeave{"Save and leave", "保存并离开"};
inline const LocalText kSaveFailed{"The game could not be saved.", "游戏未能保存。"};
inline const Label kClose = Label::Icon("ui/close");

}  // namespace Marrowvale::SaveLabels
