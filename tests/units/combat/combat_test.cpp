/*
 * Checks a fight from the choice of target to what is left after a death: who may be struck, how
 * fast and how hard, how missiles fly, and how wounds, armour, healing and loot behave. The
 * fixture hires one unit, and many tests send it against dummies built from a line of fields.
 * Several tests wait until hit points reach an exact number, so a blow of the wrong size makes
 * them fail just as a missing one does.
 */
#include "core/data/spawn_data.h"
#include "platform/resource/template.h"
#include "support/unit_fixture.h"
#include "units/character/character_attack.h"
#include "units/character/character_equip.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "units/combat/projectile.h"
#include "world/construction/construction.h"
#include "world/objects/item.h"

namespace Marrowvale {
namespace {

class CombatTest : public UnitFixture {
protected:
    // The extra fields go into the Destructible as text. A dummy has 100 hit points unless they
    // say otherwise.
    Destructible& Dummy(Vector3 pos, const std::string& fields = "") {
        const std::string body = "Interactable: {use_range: 1}, CapsuleCollider: {center: [0, 1, 0]}, ";
        return *Place(pos, body + "Destructible: {" + fields + "}").GetComponent<Destructible>();
    }
    static Character& Beast(Vector3 pos) { return *Character::Create(SpawnData::Get("beast"), pos); }

    Character& unit = Hire();
    // Initialized from the unit above, so it has to stay declared after it.
    CharacterAttack& attack = *unit.GetAttack();
};

TEST_F(CombatTest, FriendsAndTheUntouchableAreSpared) {
    // The unit joins the pack, so an Enemy of the same group is spared while an Enemy of the food
    // group may be attacked.
    unit.GetDestructible()->target_group = GroupData::Get("pack");
    const std::pair<const char*, bool> cases[] = {
        {"target_team: Neutral", true},
        {"target_team: Enemy, target_group: food", true},
        {"target_team: Enemy, target_group: pack", false},
        {"target_team: Ally", false},
        {"target_team: CantBeAttacked", false},
        {"enabled: false", false},
    };
    for (const auto& [fields, allowed] : cases)
        EXPECT_EQ(attack.CanAttack(&Dummy({}, fields)), allowed) << fields;
}

TEST_F(CombatTest, StrikesComeFourTimesAsOftenAtSpeedFourAndNoMore) {
    for (const float speed : {1, 4}) {
        const Destructible& dummy = Dummy({1, 0, 0}, "hp: 1000");
        Game().SetGameSpeedMultiplier(speed);
        unit.AttackTarget(dummy.GetInteractable());
        // Waiting for the first hit leaves the approach out of the measurement, which then runs
        // from one hit to the next. The fine step of 1/240 keeps the error small at speed 4, where
        // a round of 2.1 seconds shrinks to about 0.53.
        RunUntil([&] { return dummy.GetHP() == 995; });
        const float round = RunUntil([&] { return dummy.GetHP() == 990; }, 5, 1.0f / 240);
        EXPECT_NEAR(round * speed, 0.4f + 1 + 0.7f, 0.1f);
    }
}

TEST_F(CombatTest, DamageRoundsHalvesToEvenAndMissesWhatHasLeft) {
    unit.SetTempBonusEffect(BonusType::AttackValue, 0.5f, 1);
    unit.SetTempBonusEffect(BonusType::AttackPercent, 0.5f, 1);
    EXPECT_EQ(attack.GetAttackDamage(), 8);

    Destructible& dummy = Dummy({1, 0, 0});
    unit.AttackTarget(dummy.GetInteractable());
    RunUntil([&] { return attack.IsAttacking(); });
    // The target is moved away once the blow has begun. That blow must not land: the unit starts
    // to follow with the dummy still at 100, and a later blow takes the full 8.
    dummy.Object().SetPosition({12, 0, 0});
    RunUntil([&] { return unit.IsMoving(); });
    EXPECT_EQ(dummy.GetHP(), 100);
    RunUntil([&] { return dummy.GetHP() == 92; });
}

TEST_F(CombatTest, ACreatureThatAlreadyStandsAtItsSlotAttacks) {
    Beast({0.8f, 0, 0}).AttackTarget(unit.GetComponent<Interactable>());
    RunUntil([&] { return unit.GetDestructible()->GetHP() == 95; }, 3);
}

TEST_F(CombatTest, AnArcherShootsPastBystandersUntilTheArrowsRunOut) {
    // Two of each are carried. The bow takes the mark from 100 to 78; with the arrows spent the
    // spear becomes the best weapon, and its hit takes 7 more.
    for (const char* id : {"spear", "bow", "arrow"}) {
        unit.GetInventory()->AddItem(ItemData::Get(id), 2);
        unit.GetEquip()->EquipItem(ItemEquipData::Get(id));
    }
    const Destructible& bystander = Dummy({5, 0, 0});
    const Destructible& mark = Dummy({11, 0, 0});
    unit.AttackTarget(mark.GetInteractable());
    RunUntil([&] { return mark.GetHP() == 78; }, 10, 1.0f / 15);
    EXPECT_EQ(attack.GetBestWeapon(), ItemData::Get("spear"));
    RunUntil([&] { return mark.GetHP() == 71; });
    EXPECT_EQ(bystander.GetHP(), 100);
}

TEST_F(CombatTest, AMissileHangsInAPauseAndHarmsNobodyOnceItsTargetIsGone) {
    Destructible& mark = Dummy({5, 0, 9});
    const Destructible& behind = Dummy({10, 0, 9});
    // The target dies before the arrow has moved, and the second dummy stands farther along the
    // same line. The arrow must stay at x = 0 through the pause, then vanish without harming the
    // one behind. The Ref shows when it is gone.
    const Ref<Projectile> arrow =
        Projectile::Launch(Template::Get("projectiles/arrow"), {0, 2, 9}, mark, 5, nullptr);
    mark.Kill();
    Game().Pause();
    RunFor(5);
    EXPECT_EQ(arrow->Position().x, 0);
    Game().Unpause();
    RunUntil([&] { return !arrow; });
    EXPECT_EQ(behind.GetHP(), 100);
}

TEST_F(CombatTest, AStrayMissileBendsIntoItsCourseAndStopsAtTheFirstThingItMeets) {
    const Destructible& wall = Dummy({15, 4, 9});
    auto& stone = *Place({0, 0, 9}, "SphereCollider: {}, Projectile: {speed: 10, gravity: 0}")
                       .GetComponent<Projectile>();
    // With no target the stone needs a direction of its own. It sets out straight up and bends
    // towards the right, so after half a second it points 45 degrees up. The wall stands 4 higher
    // than the start because the curve lifts the stone.
    stone.dir = Vector3::Right();
    stone.SetInitialCurve(Vector3::Up(), 8);
    RunFor(0.5f);
    EXPECT_NEAR(Angle(stone.Object().Forward(), Vector3::Up()), 45, 3);
    RunUntil([&] { return wall.GetHP() == 99; }, 3);
}

TEST_F(CombatTest, WoundsPassArmourShowABarAndHealOnlyWhilePlayRuns) {
    Destructible& wall = Dummy({}, "armor: 10, hp_regen: 25, hp_bar: equipment/axe");
    RunFor(1);
    EXPECT_EQ(wall.Object().ChildCount(), 0);
    // Armour of 10 takes the blow of 15 down to 5, but a hit costs at least 1, so the blow of 3
    // still counts: 100 - 1 - 5 = 94. The bar appears as a child object with the first wound, and
    // the pause must hold back healing.
    wall.TakeDamage(3);
    wall.TakeDamage(15);
    Game().Pause();
    RunFor(3);
    EXPECT_EQ(wall.GetHP(), 94);
    EXPECT_EQ(wall.Object().ChildCount(), 1);

    Game().Unpause();
    // Healing runs at about one point a second in whole points, so 3.5 seconds give 3. Five more
    // would pass 100, where it stops, and the save must hold that final value.
    RunFor(3.5f);
    EXPECT_EQ(wall.GetHP(), 97);
    RunFor(5);
    EXPECT_EQ(Saved().GetCustomInt(wall.HPUID()), 100);
}

TEST_F(CombatTest, WoundsAreSavedAndTheDeadLeaveOnlyLoot) {
    Beast({5, 0, 0}).GetDestructible()->TakeDamage(40);
    SaveAndLoad();
    Destructible& beast = *Destructible::GetNearest(AttackTeam::Enemy, {}, 10);
    EXPECT_EQ(beast.GetHP(), 960);

    // The key is copied while the beast still exists. Its entry must be gone from the save after
    // the death, or a dead creature's wounds would stay there for good.
    const std::string key = beast.HPUID();
    beast.loots = {Resources::LoadAll<LootData>(Resources::kDefinitionFolder).front()};
    beast.KillIn(1);
    RunFor(1.1f);
    SaveAndLoad();
    EXPECT_EQ(Destructible::GetNearest(AttackTeam::Enemy, {}, 10), nullptr);
    EXPECT_FALSE(Saved().HasCustomInt(key));
    EXPECT_NE(Item::GetNearest({5, 0, 0}, 1.01f), nullptr);
}

TEST_F(CombatTest, AColonistsHitPointsAreItsHealthAndHalfItsBagSurvivesIt) {
    ColonistAttribute& needs = *unit.GetColonist()->GetAttributes();
    // Armour of 2 leaves 5 of the 7 damage. The fraction of the health is dropped, so 37.8 ends at
    // 32; rounding it up to 38 first would give 33.
    needs.SetAttribute(AttributeType::Health, 37.8f);
    unit.SetTempBonusEffect(BonusType::ArmorValue, 2, 1);
    unit.GetDestructible()->TakeDamage(7);
    EXPECT_EQ(needs.GetAttributeValue(AttributeType::Health), 32);

    int deaths = 0;
    unit.onDeath.Connect(&unit, [&] { ++deaths; });
    // Half of 5 loaves comes to 2 in the stock, and half of a single spear to none.
    unit.GetInventory()->AddItem(ItemData::Get("bread"), 5);
    unit.GetInventory()->AddItem(ItemData::Get("spear"), 1);
    unit.Kill();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(InStock("bread"), 2);
    EXPECT_EQ(InStock("spear"), 0);
}

TEST_F(CombatTest, ADemolishedBuildingGivesBackHalf) {
    // The stock is read right after the kill, with no time run, so the refund has to be paid
    // during the call.
    Construction::Create(ConstructionData::Get("sawpit"), {})->GetDestructible()->Kill(true);
    EXPECT_EQ(InStock("wood"), 2);
    EXPECT_EQ(InStock("stone"), 0);
}

}  // namespace
}  // namespace Marrowvale
