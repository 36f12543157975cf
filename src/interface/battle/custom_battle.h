#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Marrowvale {

class BattleManager;
class Brain;
class Dropdown;
class InputField;
class SoldierItemData;
class Team;

/// The set-up of a sandbox battle, which adds soldiers to either side, row behind row.
class CustomBattle final : public Component {
public:
    using Troop = std::vector<SoldierItemData*>;

    /// 0 for anything but a whole number.
    static int StringToValue(std::string_view str);
    static void ReStartAIBrian(Brain* brain);
    static void ReStartAIBrains(const std::vector<Ref<Brain>>& brains);

    void Describe(Fields& fields) override;

    void OnClickAdd();
    /// Has those added since the last restart take up their orders afresh.
    void ReStartAIBrains();
    void OnClickExit();
    /// Opens or closes the set-up; the pointer is free while it is open.
    void ToggleSetup();
    void ResetSoldierSpawnPosIndex() { companionSpawnPosIndex = enemySpawnPosIndex = 0; }

    Ref<BattleManager> battleManager;
    Ref<InputField> inputField;
    Ref<Dropdown> troopType;
    Ref<Dropdown> teamSelected;
    Ref<SceneObject> setup;
    Troop infantries;
    Troop archers;
    Troop cavalries;
    Troop harchers;
    int onceAddMax = 100;

    // Of the last click.
    Team* team = nullptr;
    Troop Soldiers;
    int num = 0;

    std::vector<Ref<Brain>> aiBrains;
    int companionSpawnPosIndex = 0;  // the next row of each side
    int enemySpawnPosIndex = 0;

private:
    void OnCreate() override;
    void OnEnable() override { ResetSoldierSpawnPosIndex(); }
    void OnUpdate() override;
    void OnDisable() override { StopAllRoutines(); }

    /// Notes the chosen side, and gives its next row.
    int TakeRow();
};

}  // namespace Marrowvale
