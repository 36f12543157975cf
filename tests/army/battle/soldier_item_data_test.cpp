/*
 * Builds soldiers from their item definitions and checks what comes out: place, division, weapon,
 * team dye, layers and mount. The first test creates every listed type through InstantiateSoldier
 * for one team, so the team's list can be counted at the end. The second takes parts of a
 * definition away and expects a lesser soldier or a null result instead of a failure. The last one
 * goes through the shipped cities.
 */
#include "army/battle/soldier_item_data.h"

#include "army/creature/creature.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "core/data/city_data.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/resources.h"
#include "support/battle_fixture.h"

namespace Marrowvale {
namespace {

using UnitTypes = BattleFixture;

TEST_F(UnitTypes, EachIsBuiltArmedDyedAndInItsDivisionAtItsSpawnPoint) {
    using enum Divisions;
    const std::pair<const char*, Divisions> types[] = {{"spearman", Infantry}, {"swordsman", Infantry},
                                                       {"ghulam", Infantry},   {"archer", Archer},
                                                       {"skirmisher", Archer}, {"camel_rider", Cavalry},
                                                       {"lancer", Cavalry},    {"horse_archer", HorseArcher}};
    // Turned by 90 degrees so that the offset {1, 0, 2} must be rotated with it: 2 forward becomes
    // +2 in x and 1 to the right becomes -1 in z, which gives (12, 0, -1).
    SceneObject& spawn = Spawn("{position: [10, 0, 0], rotation: 90}");
    for (const auto& [id, division] : types) {
        SCOPED_TRACE(id);
        SoldierItemData& type = *SoldierItemData::Get(id);
        // Passed by reference and filled in for mounted types; it stays null for a man on foot,
        // and the checks below use it to tell the two apart.
        SceneObject* mount = nullptr;
        SceneObject& soldier = *type.InstantiateSoldier(&Teams::Team2, mount, &spawn, {1, 0, 2});
        const Creature& creature = *soldier.GetComponent<Creature>();
        EXPECT_EQ(soldier.name, type.GetTitle());
        EXPECT_LT(Distance(creature.Feet(), {12, 0, -1}), 0.01f);
        EXPECT_EQ(creature.agent->DivisionEnum(), division);
        EXPECT_EQ(creature.agent->GetDivision().Soldiers.back(), creature.agent);
        // Relies on the order of the enum, in which both mounted divisions come after those on
        // foot.
        EXPECT_EQ(creature.IsRiding(), division >= Cavalry);
        EXPECT_EQ(creature.rider->IsEnabled(), mount != nullptr);
        EXPECT_EQ(creature.weapons->Equipped()->owner, &soldier);
        EXPECT_EQ(creature.Carrier().Figure().GetComponent<ModelRenderer>()->dye, Teams::Team2.dye);
        EXPECT_EQ(static_cast<int>(creature.Figure().layer), 23);
        // Carrier is the mount for a rider and the man himself otherwise, so the expected layer
        // depends on mount.
        EXPECT_EQ(static_cast<int>(creature.Carrier().Object().layer), mount ? 24 : 23);
    }
    EXPECT_EQ(Teams::Team2.Soldiers.size(), std::size(types)) << "mounts are no soldiers";
}

TEST_F(UnitTypes, WhatIsMissingIsLeftOut) {
    SoldierItemData& type = *SoldierItemData::Get("horse_archer");
    SceneObject* mount = nullptr;
    // With this bone name no mount is made, and the horse archer is counted among the archers on
    // foot. The null spawn point must be accepted too.
    type.ChestBone = "ribs";
    const SceneObject* walker = type.InstantiateSoldier(&Teams::Team1, mount, nullptr, {});
    EXPECT_EQ(mount, nullptr);
    EXPECT_EQ(walker->GetComponent<SoldierAgent>()->DivisionEnum(), Divisions::Archer);

    // Without a template there is nothing to build, so the result itself is null and callers have
    // to check it.
    type.object_template = nullptr;
    EXPECT_EQ(type.InstantiateSoldier(&Teams::Team1, mount, nullptr, {}), nullptr);
    // Wood exists as an item but not as a soldier.
    EXPECT_EQ(SoldierItemData::Get("wood"), nullptr);
}

TEST_F(UnitTypes, EveryCityHasDefenders) {
    for (const CityData* city : Resources::LoadAll<CityData>())
        EXPECT_FALSE(city->defenceWarriors.empty()) << city->id;
}

}  // namespace
}  // namespace Marrowvale
