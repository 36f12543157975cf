/*
 * Puts soldiers of the shipped types on a bare field and runs the battle in fixed steps. The
 * constructor loads the definitions and spawns the navigation mesh first, as Enlist needs both the
 * types and ground to stand on.
 */
#include "support/battle_fixture.h"

#include "army/battle/soldier_item_data.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

BattleFixture::BattleFixture() {
    ItemData::Load(Resources::kDefinitionFolder);
    Spawn("{NavMesh: {size: 160}, FormationAI: {}}");
}

SoldierAgent& BattleFixture::Enlist(std::string_view type, Team& team, Vector3 position) {
    SceneObject* mount = nullptr;
    SceneObject* soldier = SoldierItemData::Get(type)->InstantiateSoldier(&team, mount, nullptr, position);
    // An unturned soldier looks along +Z, so those beyond the middle are turned round. A rider is
    // turned by its mount.
    if (position.z > 0) (mount ? mount : soldier)->SetRotation(Quaternion::Yaw(180));
    return *soldier->GetComponent<SoldierAgent>();
}

std::vector<SoldierAgent*> BattleFixture::Enlist(int count, std::string_view type, Team& team,
                                                 Vector3 center) {
    std::vector<SoldierAgent*> rank;
    for (int i = 0; i < count; ++i) {
        rank.push_back(
            &Enlist(type, team, center + Vector3::Right() * static_cast<float>(2 * i - count + 1)));
    }
    return rank;
}

SoldierAgent& BattleFixture::SpawnAvatar(Vector3 position) {
    SceneObject& avatar = Spawn(R"(
extends: [battle/fighter, battle/armors/archer]
Creature: {is_player: true}
SoldierAgent: {isLeader: true}
WeaponManager: {starting_weapons: [battle/weapons/scimitar, battle/weapons/bow]}
)");
    avatar.SetPosition(position);
    return *avatar.GetComponent<SoldierAgent>();
}

bool BattleFixture::RunUntil(float seconds, const std::function<bool()>& done) {
    // Asks before every step, so a condition that already holds costs no time. Half a second is at
    // most 15 steps.
    for (int frame = CeilToInt(seconds / kStep); frame > 0 && !done(); --frame) Step(kStep);
    return done();
}

}  // namespace Marrowvale
