/*
 * Runs one battle from the muster to the journey home. OnStart() enlists both armies from what
 * ArmyManager holds and sends them to their posts; Enlist() fills `Enemies` and `Companions`, and
 * StrikeOff() takes soldiers out again. After a grace period OnUpdate() judges the battle by those
 * two lists and shows a result screen. The operations offered in Describe() then settle spoils or
 * losses and change the scene.
 */
#include "army/battle/battle_manager.h"

#include "army/avatar/pointer_lock.h"
#include "army/battle/soldier_item_data.h"
#include "army/battle/soldier_state.h"
#include "army/command/team.h"
#include "army/creature/brain.h"
#include "army/creature/rider.h"
#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/game/scene_nav.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kGracePeriod = 5;  // seconds before a battle can be decided
constexpr int kLeastSpoils = 10;
constexpr int kMostSpoils = 49;

void Show(SceneObject* screen, bool shown) {
    // The screen is optional, but the pointer is freed or locked even without one.
    if (screen) screen->SetActive(shown);
    LockPointer(!shown);
}

/// A batch stands a metre apart, centred on its spawn point: the two armies face each other, whereas were
/// each to stand off to its own right, they would meet with half of each side overlapping the other's flank.
float Across(int file, int count) {
    // Four men stand at -1.5, -0.5, 0.5 and 1.5; a single one stands at 0.
    return static_cast<float>(file) - static_cast<float>(count - 1) / 2;
}

void GoHome() {
    if (ArmyManager::originCity) SceneNav::GoTo(ArmyManager::originCity->ColonySceneName);
}

}  // namespace

void BattleManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("enemySpawnPos", enemySpawnPos);
    fields.Required("playerSpawnPos", playerSpawnPos);
    fields("victoryUI", victoryUI);
    fields("defeatUI", defeatUI);
    fields("retreatUI", retreatUI);
    fields("army_words", army_words);
    fields("alone_words", alone_words);
    fields("OnSoliderNumChanged", OnSoliderNumChanged);
    fields("OnVictory", OnVictory);
    fields("OnDefeat", OnDefeat);
    fields.Operation("ShowRetreatUI", this, &BattleManager::ShowRetreatUI);
    fields.Operation("CancelRetreatUI", this, &BattleManager::CancelRetreatUI);
    fields.Operation("OnButtonRetreat", this, &BattleManager::OnButtonRetreat);
    fields.Operation("OnBattleVictory", this, &BattleManager::OnBattleVictory);
    fields.Operation("OnBattleDefeat", this, &BattleManager::OnBattleDefeat);
}

BattleManager::Soldiers BattleManager::InitSoldiers(SoldierItemData* soldier, Team* team, int num, int localZ,
                                                    SoldierState*& soldierState) {
    Soldiers row;
    for (int file = 0; file < num; ++file) {
        SceneObject* recruit = Enlist(soldier, team, Across(file, num), localZ);
        // His place in the row stays empty, as the others keep the positions worked out from
        // `num`.
        if (!recruit) continue;
        row.push_back(recruit);
        if (auto* brain = recruit->GetComponentInChildren<Brain>()) brain->first_decision = true;
    }
    soldierState = row.empty() ? nullptr : row.back()->GetComponent<SoldierState>();
    return row;
}

BattleManager::Soldiers BattleManager::InitSoldiers(const std::vector<SoldierItemData*>& soldiers, Team* team,
                                                    int num, int localZ, SoldierState*& soldierState) {
    Soldiers row;
    for (int file = 0; file < num; ++file) {
        // Picked anew for each place, so one row can mix all the types in the set.
        SceneObject* recruit = Enlist(Random::Shared().Pick(soldiers), team, Across(file, num), localZ);
        if (!recruit) continue;
        row.push_back(recruit);
        if (auto* brain = recruit->GetComponentInChildren<Brain>()) brain->StartBrain();
    }
    soldierState = row.empty() ? nullptr : row.back()->GetComponent<SoldierState>();
    return row;
}

void BattleManager::InitDefendWarriors() {
    if (!city) return;
    // The count holds for each set, not for the whole garrison: three sets with a count of 5 make
    // three rows of 5.
    const int count = MapManager::Get()->CountDefenders(city, ArmyManager::isConquer);
    SoldierState* last = nullptr;
    int row = 0;
    for (const WarriorSet& set : city->defenceWarriors)
        InitSoldiers(set.warriors, &Teams::Team2, count, row++, last);
}

void BattleManager::InitAttackWarriors() {
    SoldierState* last = nullptr;
    int row = 0;
    for (const auto& [item, count] : ArmyManager::soldiers) {
        // Null for an item of another kind. Enlist() then adds nobody, but the row number still
        // moves on and leaves a gap in depth.
        auto* type = dynamic_cast<SoldierItemData*>(item);
        for (const SceneObject* soldier : InitSoldiers(type, &Teams::Team1, count, row++, last)) {
            if (auto* state = soldier->GetComponent<SoldierState>()) state->soliderInfo = item;
        }
    }
}

void BattleManager::RestFormation(Team* team, Vector3 position, Vector3 direction) {
    team->post = position;
    for (Division& division : team->Divisions) division.SetDestination(position, direction);
}

void BattleManager::StrikeOff(const SceneObject& soldier) {
    const auto is_him = [&](const SceneObject* listed) { return listed == &soldier; };
    // Compares identity and looks among the companions only if he was no enemy. A soldier in
    // neither list changes nothing.
    if (std::erase_if(Enemies, is_him) == 0) std::erase_if(Companions, is_him);
}

void BattleManager::BattleUpdate() {
    // Without an ArmyManager OnStart() enlists nobody, and the empty list of enemies would
    // otherwise pass for a victory.
    const bool can_end = ArmyManager::Get() != nullptr;
    const PlayerState* player = PlayerState::Get();
    // Asked first, so if both sides are gone it counts as a victory. Defeat needs the companions
    // gone and the player dead as well: he can fight on alone.
    if (can_end && Enemies.empty()) {
        ShowVictoryUI();
    } else if (can_end && Companions.empty() && player && player->IsPlayerDead()) {
        ShowDefeatUI();
    } else {
        CheckAdvantage();
    }
}

void BattleManager::CheckAdvantage() {
    // Six companions against four enemies give 1.5. With no enemies left it is set to 1, which
    // avoids dividing by zero.
    advantage =
        Enemies.empty() ? 1 : static_cast<float>(Companions.size()) / static_cast<float>(Enemies.size());
}

void BattleManager::ShowVictoryUI() {
    // The battle can end with the retreat question still open; this hides it and lets the field go
    // before the result appears.
    EndRetreatQuestion();
    Show(victoryUI, true);
    OnVictory.Emit();
}

void BattleManager::ShowDefeatUI() {
    EndRetreatQuestion();
    Show(defeatUI, true);
    OnDefeat.Emit();
}

// The field stands still while the player makes up his mind.
void BattleManager::ShowRetreatUI() {
    const auto shown = [](const Ref<SceneObject>& screen) { return screen && screen->IsActiveSelf(); };
    if (!retreatUI || shown(victoryUI) || shown(defeatUI)) return;
    Show(retreatUI, true);
    Scene::Hold(*retreatUI);
}

void BattleManager::CancelRetreatUI() {
    EndRetreatQuestion();
    // EndRetreatQuestion() leaves the pointer alone, since the result screens need it free; going
    // back to the fight has to lock it here.
    LockPointer(true);
}

void BattleManager::EndRetreatQuestion() {
    if (retreatUI) retreatUI->SetActive(false);
    Scene::Release();
}

void BattleManager::OnButtonRetreat() {
    // Retreat leaves ArmyManager::soldiers as it is, whereas OnBattleDefeat() empties it.
    if (!ArmyManager::originCity) return SceneNav::GoTo(SceneNav::kStartScene);
    GoHome();
}

void BattleManager::OnBattleVictory() {
    // Checked again because this is offered as an operation and may be called at any time; with
    // enemies still standing it does nothing.
    if (!city || !Enemies.empty()) return;
    if (!city->loot_items.empty()) {
        ItemData* spoils = Random::Shared().Pick(city->loot_items).item;
        ArmyManager::AddLoots(spoils, Random::Shared().Range(kLeastSpoils, kMostSpoils + 1));
    }
    GoHome();
}

void BattleManager::OnBattleDefeat() {
    if (!Companions.empty()) return;
    ArmyManager::soldiers = {};
    GoHome();
}

void BattleManager::OnStart() {
    LockPointer(true);
    city = ArmyManager::targetCity;
    if (ArmyManager* army = ArmyManager::Get()) {
        army->OnEnterBattleGround();
        InitDefendWarriors();
        InitAttackWarriors();
    }
    // Read only after both armies are enlisted, since Enlist() is what fills the list.
    const bool alone = Companions.empty();
    for (SceneObject* words : army_words) words->SetActive(!alone);
    for (SceneObject* words : alone_words) words->SetActive(alone);
    BattleTime = 0;
    RestFormation(&Teams::Team1, playerSpawnPos->Position(), playerSpawnPos->Forward());
    RestFormation(&Teams::Team2, enemySpawnPos->Position(), playerSpawnPos->Forward());
}

void BattleManager::OnUpdate() {
    BattleTime += Time::Delta();
    // Until then neither the result nor `advantage` is worked out.
    if (BattleTime > kGracePeriod) BattleUpdate();
}

SceneObject* BattleManager::Enlist(SoldierItemData* type, Team* team, float across, int row) {
    if (!type) return nullptr;
    const bool ours = team == &Teams::Team1;
    const bool theirs = team == &Teams::Team2;
    SceneObject* spawn = ours ? playerSpawnPos.Get() : theirs ? enemySpawnPos.Get() : nullptr;
    SceneObject* mount = nullptr;
    // The place is relative to the spawn point: the third of four men in row 1 gets (0.5, 0, 1). A
    // mounted type also hands back its horse through `mount`.
    SceneObject* soldier = type->InstantiateSoldier(team, mount, spawn, {across, 0, static_cast<float>(row)});
    if (!soldier) return nullptr;

    if (mount) mount->SetParent(nullptr);
    const auto* rider = soldier->GetComponent<Rider>();
    // Cut loose from the spawn point once placed. A rider with `parent_to_mount` is left attached,
    // so that he is carried along with his horse.
    if (!mount || (rider && !rider->parent_to_mount)) soldier->SetParent(nullptr);
    if (ours) Companions.emplace_back(soldier);
    if (theirs) Enemies.emplace_back(soldier);
    // Sent after the lists have changed, so that listeners who count them find him included.
    OnSoliderNumChanged.Emit();
    return soldier;
}

}  // namespace Marrowvale
