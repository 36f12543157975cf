#pragma once

#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CityData;
class SoldierItemData;
class SoldierState;
class Team;

/// Runs a battle: draws up both armies, counts the living, declares the outcome and leads the way home.
/// In a scene without an `ArmyManager` it draws up nobody, and the battle never ends.
class BattleManager final : public Component, public Singleton<BattleManager> {
public:
    using Soldiers = std::vector<SceneObject*>;

    static BattleManager* Instance() { return Get(); }

    void Describe(Fields& fields) override;

    /// Sets `num` soldiers down in a row that runs to the right of the team's spawn point, `localZ` ahead of
    /// it. `soldierState` is that of the last one.
    Soldiers InitSoldiers(SoldierItemData* soldier, Team* team, int num, int localZ,
                          SoldierState*& soldierState);
    /// The same, drawing each one's type from the list.
    Soldiers InitSoldiers(const std::vector<SoldierItemData*>& soldiers, Team* team, int num, int localZ,
                          SoldierState*& soldierState);
    void InitDefendWarriors();
    void InitAttackWarriors();
    /// Draws the team up at `position`, facing `direction`: every division makes for it.
    void RestFormation(Team* team, Vector3 position, Vector3 direction);
    /// Takes a fallen soldier off his side's list.
    void StrikeOff(const SceneObject& soldier);

    void BattleUpdate();
    void CheckAdvantage();
    void ShowVictoryUI();
    void ShowDefeatUI();

    // The buttons of the three screens.
    void ShowRetreatUI();
    void CancelRetreatUI();
    void OnButtonRetreat();
    void OnBattleVictory();
    void OnBattleDefeat();

    Ref<SceneObject> enemySpawnPos;
    Ref<SceneObject> playerSpawnPos;  // both armies draw up facing its way
    Ref<SceneObject> victoryUI;
    Ref<SceneObject> defeatUI;
    Ref<SceneObject> retreatUI;
    // What the screens say of the army, and in its place to one who rode out alone.
    std::vector<Ref<SceneObject>> army_words;
    std::vector<Ref<SceneObject>> alone_words;
    CityData* city = nullptr;
    float advantage = 0;  // companions to each enemy
    float BattleTime = 0;
    std::vector<Ref<SceneObject>> Companions;  // the living, without the avatar
    std::vector<Ref<SceneObject>> Enemies;
    Signal<> OnSoliderNumChanged;
    // These two are raised in every frame that their outcome holds.
    Signal<> OnVictory;
    Signal<> OnDefeat;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { StopAllRoutines(); }

    /// Takes the retreat screen down, and lets the battle go on.
    void EndRetreatQuestion();
    SceneObject* Enlist(SoldierItemData* type, Team* team, float across, int row);
};

}  // namespace Marrowvale
