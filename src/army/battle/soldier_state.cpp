/*
 * Handles a soldier's death once: he leaves the battle's list and the army's count, the change is
 * announced, and his body goes after a delay.
 */
#include "army/battle/soldier_state.h"

#include "army/battle/battle_manager.h"
#include "army/map/army_manager.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void SoldierState::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("waitToDestroy", waitToDestroy);
    fields.Operation("OnDeathState", this, &SoldierState::OnDeathState);
}

void SoldierState::OnDeathState() {
    if (std::exchange(dead, true)) return;
    BattleManager* battle = BattleManager::Get();
    // He is struck off before the signal, so that its listeners count without him.
    if (battle) battle->StrikeOff(Object());
    if (soliderInfo) ArmyManager::LoseSoldier(soliderInfo);
    if (battle) battle->OnSoliderNumChanged.Emit();
    Object().Destroy(waitToDestroy);
}

void PlayerState::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("PlayerDead", this, &PlayerState::PlayerDead);
}

}  // namespace Marrowvale
