/*
 * Drives single creatures by hand in a simulated battle and checks how they move, strike, ride and
 * perceive. Most tests place men with their brains switched off, give one order directly, let
 * simulated time run, and then read positions, health or division. Damage is measured against full
 * health, so a man's losses add up over a test. Where two rounds share a scene, the second takes
 * place twenty metres aside so that the first cannot disturb it.
 */
#include "army/creature/creature.h"

#include <cmath>

#include "army/creature/brain.h"
#include "army/creature/crowd.h"
#include "army/creature/decisions.h"
#include "army/creature/mount.h"
#include "army/creature/navigator.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "support/battle_fixture.h"

namespace Marrowvale {
namespace {

class Creatures : public BattleFixture {
protected:
    /// A soldier who does nothing by himself.
    static Creature& Dummy(std::string_view type, Team& team, Vector3 position) {
        SoldierAgent& soldier = Enlist(type, team, position);
        // Brain and navigator are switched off separately: one would choose orders, the other
        // carry them out, and either could move him in the middle of a measurement.
        soldier.brain->SetEnabled(false);
        soldier.brain->navigator->SetEnabled(false);
        return *soldier.animal;
    }
    static float Lost(const Creature& creature) {
        return creature.receiver->max_health - creature.receiver->health;
    }
};

TEST_F(Creatures, ASteeredOneSlidesAlongWallsJumpsAndStaysOnTheField) {
    // The wall is twenty metres wide and 0.3 thick at z = 5, so its near face lies at 4.85. He
    // runs into it at a slant: z must stay below 4.9 while the sideways part of his heading still
    // carries him along x.
    Spawn("{position: [0, 0, 5], NavObstacle: {size: [20, 2, 0.3]}}");
    Creature& player = *SpawnAvatar().animal;
    player.Move({0.3f, 0, 1}, Gait::Sprint);
    RunFor(3, 0.1f);
    EXPECT_LT(player.Position().z, 4.9f);
    EXPECT_GT(player.Position().x, 3);

    player.Move(Vector3::Right(), Gait::Sprint);
    player.Jump();
    RunFor(0.3f);
    EXPECT_GT(player.Position().y, 0.6f);
    // Twenty seconds at a sprint is more than enough to reach the edge, so he has to come to rest
    // near x = 80, back on the ground after his jump.
    RunFor(20, 0.1f);
    EXPECT_NEAR(player.Position().x, 80, 1);
    EXPECT_EQ(player.Position().y, 0);
}

TEST_F(Creatures, ArmourSoftensABlowAndRelativeSpeedHardensIt) {
    Creature& victim = Dummy("archer", Teams::Team2, {0, 0, 50});
    Creature& lancer = Dummy("lancer", Teams::Team1, {0, 0, -50});
    std::vector<DamageReport> reports;
    // The signal belongs to the class and not to one receiver, so the list would also catch blows
    // to the lancer. None fall on him, which lets the count below speak for the victim alone.
    DamageReceiver::onAnyDamage.Connect(&victim,
                                        [&](const DamageReport& report) { reports.push_back(report); });
    victim.receiver->armor = 4;
    // Armour is subtracted but cannot swallow a blow whole: 10 - 4 leaves 6, and the blow of 2,
    // weaker than the armour, still costs 1, which makes 7.
    victim.receiver->Receive({10, &lancer.Object()});
    victim.receiver->Receive({2, nullptr});
    EXPECT_EQ(Lost(victim), 7);

    lancer.Move(Vector3::Forward(), Gait::Sprint);
    RunFor(2, kStep);
    // The same ten points cost 6 while both stood still and 14.75 now that the dealer closes at
    // 9.5.
    victim.receiver->Receive({10, &lancer.Object(), nullptr, true});
    EXPECT_NEAR(reports.back().speedDifference, 9.5f, 0.01f) << "the speed of his horse";
    EXPECT_NEAR(reports.back().amount, 14.75f, 0.01f);

    // The first blow of 500 kills and is the fourth report. The second finds a dead man, returns
    // false and must report nothing, or a death would be counted twice.
    victim.receiver->Receive({500});
    EXPECT_FALSE(victim.receiver->Receive({500}));
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_TRUE(reports.back().killed);
    EXPECT_TRUE(Teams::Team2.Soldiers.empty());
}

TEST_F(Creatures, ThePlayersBlowsAndArrowsHitFoesOnThatSideAndPassFriends) {
    Creature& player = *SpawnAvatar().animal;
    // One man stands on each side of the player: foes behind and to the right, a friend close in
    // front, and a far foe on the same line as that friend. Who loses health therefore tells which
    // way a blow went.
    const Creature& behind = Dummy("archer", Teams::Team2, {0, 0, -1.2f});
    const Creature& beside = Dummy("archer", Teams::Team2, {1.3f, 0, 0});
    const Creature& comrade = Dummy("archer", Teams::Team1, {0, 0, 1.2f});
    const Creature& distant = Dummy("archer", Teams::Team2, {0, 0, 25});
    WeaponManager& weapons = *player.weapons;
    weapons.accuracy = 10;
    weapons.Draw(Holster::kShort);
    EXPECT_TRUE(weapons.AttackToward({5, 0, 0}));
    // A second blow straight after the first is refused, so the 16 points lost below come from one
    // stroke.
    EXPECT_FALSE(weapons.AttackToward({5, 0, 0}));
    RunFor(1.5f, kStep);
    EXPECT_EQ(Lost(beside), 16);

    weapons.Draw(Holster::kRange);
    // With a single arrow left, the shot that hits the distant man also empties the bow, and the
    // weapon must then report that it is not ready.
    weapons.Equipped()->ammo = 1;
    const float arrow = weapons.Equipped()->damage;  // the bowman wears no armour
    weapons.Aim(distant.Chest());
    EXPECT_TRUE(weapons.AttackToward(distant.Chest()));
    RunFor(2.5f, kStep);
    EXPECT_EQ(Lost(distant), arrow);
    EXPECT_FALSE(weapons.IsReady()) << "out of arrows";
    // Checked once at the end, this covers both attacks: the arrow had to pass the comrade who
    // stands 1.2 metres away in its path.
    EXPECT_EQ(Lost(behind) + Lost(comrade), 0);
}

TEST_F(Creatures, BlowsThatFallInTheSameFrameBothLandWhoeverIsFirstToMove) {
    for (const bool ours_first : {true, false}) {
        const float x = ours_first ? 0.0f : 20.0f;
        // The first man is created before the second in both rounds, and only their sides change,
        // so neither the order of creation nor the team may decide who survives.
        Creature* first = &Dummy("spearman", ours_first ? Teams::Team1 : Teams::Team2, {x, 0, 0});
        Creature* second = &Dummy("spearman", ours_first ? Teams::Team2 : Teams::Team1, {x, 0, 1.5f});
        // With one point of health any blow kills. If a death cancelled the blow its owner had
        // already begun, one of the two would be left standing.
        for (Creature* man : {first, second}) man->receiver->health = 1;
        EXPECT_TRUE(first->weapons->Attack(*second));
        EXPECT_TRUE(second->weapons->Attack(*first));
        RunFor(1, kStep);
        EXPECT_TRUE(first->IsDead() && second->IsDead()) << ours_first;
    }
}

TEST_F(Creatures, BlowsFindMenWhereTheyStandNowThoughTheyMovedEarlierInTheFrame) {
    Creature& man = Dummy("spearman", Teams::Team2, {0, 0, 0});
    RunFor(kStep);
    // Makes sure that the frame has recorded him at the origin, since the check after the teleport
    // would prove nothing if he had never been found there.
    ASSERT_EQ(Crowd::Near({}, 0.1f).size(), 1U);
    man.Teleport({0, 0, 0.9f}, Vector3::Forward());
    // No frame runs after the teleport, so this query has to use his present position and not the
    // one recorded earlier.
    EXPECT_TRUE(Crowd::NearNow({}, 0.1f).empty());
    EXPECT_EQ(Crowd::NearNow({0, 0, 0.9f}, 0.1f).size(), 1U);
}

TEST_F(Creatures, OneSentToRunOnThroughThePointHeStandsOnStaysWhereHeIs) {
    Creature& man = Dummy("spearman", Teams::Team1, {3, 0, 4});
    RunFor(kStep);
    // His goal is the point under his feet, so there is no direction to run in. Dividing by that
    // zero distance would give a NaN, which would then spread to his velocity and position.
    man.MoveTo(man.Feet(), Gait::Sprint, -10);
    RunFor(0.5f, kStep);
    EXPECT_TRUE(std::isfinite(man.Velocity().x) && std::isfinite(man.Position().x));
    EXPECT_LT(Distance(man.Feet(), {3, 0, 4}), 0.1f);
}

TEST_F(Creatures, WeaponsAndMountsMoveASoldierBetweenDivisions) {
    SoldierAgent& soldier = Enlist("lancer", Teams::Team1, {});
    Creature& man = *soldier.animal;
    Mount& horse = *man.rider->GetMount();
    man.rider->Dismount();
    EXPECT_EQ(soldier.DivisionEnum(), Divisions::Infantry);
    // A horse without a rider goes to the default team, and takes its rider's side again once he
    // mounts.
    EXPECT_EQ(horse.GetCreature().agent->GetTeam(), &Teams::Default);

    // The bow goes into whichever holster suits it, and that holster is then drawn. The weapon in
    // hand sets the division, with or without a horse: Archer here, HorseArcher once he is
    // mounted.
    man.weapons->Draw(man.weapons->PutInHolster(&Template::Get("battle/weapons/bow"))->holster);
    EXPECT_EQ(soldier.DivisionEnum(), Divisions::Archer);
    ASSERT_EQ(Mount::FindFree(man.Position(), 3), &horse);
    EXPECT_TRUE(man.rider->MountUp(horse));
    EXPECT_EQ(soldier.DivisionEnum(), Divisions::HorseArcher);
    EXPECT_EQ(horse.GetCreature().agent->GetTeam(), &Teams::Team1);

    horse.GetCreature().Kill();
    RunFor(10, 0.1f);
    EXPECT_TRUE(Mount::GetAll().empty());
    EXPECT_EQ(soldier.DivisionEnum(), Divisions::Archer) << "he outlives his horse";
    // He must end on the ground and not hang at the height of the saddle.
    EXPECT_EQ(man.Position().y, 0);
}

TEST_F(Creatures, AFallenRiderLeavesTheRanksAndHisHorseRunsOff) {
    Creature& man = *Enlist("lancer", Teams::Team1, {}).animal;
    // Fetched while he still rides, because the horse is to be followed after his death has parted
    // them.
    const Creature& horse = man.Carrier();
    man.Kill();
    RunFor(4, kStep);
    EXPECT_GT(Distance(horse.Position(), man.Position()), 10);
    for (const Division& division : Teams::Team1.Divisions) EXPECT_TRUE(division.Soldiers.empty());
}

TEST_F(Creatures, ASpearStabMakesAHorseRearAndASwordCutDoesNot) {
    for (const bool spear : {false, true}) {
        const Vector3 place = {spear ? 20.0f : 0.0f, 0, 0};
        Creature& footman = Dummy(spear ? "spearman" : "swordsman", Teams::Team1, place);
        Creature& rider = Dummy("lancer", Teams::Team2, place + Vector3{0, 0, 1.8f});
        footman.weapons->Attack(rider.Carrier());
        RunFor(0.6f, kStep);
        // The horse is hurt in both rounds, so the difference in rearing comes from the weapon and
        // not from a miss.
        EXPECT_GT(Lost(rider.Carrier()), 0);
        EXPECT_EQ(rider.rider->GetMount()->IsRearing(), spear);
        RunFor(1, kStep);
        EXPECT_FALSE(rider.rider->GetMount()->IsRearing());
        // The rider's brain is off, so he cannot have picked this target himself: it comes from
        // the stab that made his horse rear. After a sword cut he has none.
        EXPECT_EQ(rider.GetComponent<Navigator>()->Target(), spear ? &footman.Object() : nullptr);
    }
}

TEST_F(Creatures, DecisionsSeeEnemiesInViewAndTellWhoIsWho) {
    using namespace Decisions;
    Brain& brain = *Enlist("spearman", Teams::Team1, {}).brain;
    Dummy("spearman", Teams::AllyTeam, {0, 0, 2});
    Creature& behind = Dummy("spearman", Teams::Team2, {0, 0, -5});
    Creature& ahead = Dummy("archer", Teams::Team2, {0, 0, 10});
    LookFor look;
    // The ally at two metres is nearer but no enemy, and without an angle the man five metres
    // behind counts as well as the one ahead.
    EXPECT_EQ(look.Find(brain), &behind);
    look.angle = 120;
    // The angle leaves just one candidate, so even a random pick has a certain result.
    look.random = true;
    ASSERT_TRUE(look.Decide(brain));
    EXPECT_EQ(brain.navigator->TargetCreature(), &ahead);
    // The man ahead stands at ten metres, beyond this range. The failed search leaves the earlier
    // target in place, which the next check relies on.
    look.range = 9;
    look.random = false;
    EXPECT_FALSE(look.Decide(brain));
    LookFor keeps;
    keeps.keeps = true;
    EXPECT_EQ(keeps.Find(brain), &ahead) << "a rider comes again at his man, though another stands nearer";
    ahead.Kill();
    EXPECT_EQ(keeps.Find(brain), &behind);

    CheckDivision is_archer;
    is_archer.division = Divisions::Archer;
    EXPECT_FALSE(is_archer.Decide(brain));
    // Find returns a man without making him the target, so the target is still the fallen archer.
    is_archer.check = SoldierCheck::Whom::Target;
    EXPECT_TRUE(is_archer.Decide(brain));

    // The blow comes from the spearman five metres behind, while the target lies ten metres ahead.
    // Hence there is a damager, he is not the target, he is an enemy, and he is the closer of the
    // two.
    brain.creature->receiver->Receive({1, &behind.Object()});
    using enum CheckDameger::Compare;
    for (const auto& [compare, holds] :
         {std::pair{IsNull, false}, {isTarget, false}, {isEnemy, true}, {isCloserThanTarget, true}}) {
        CheckDameger check;
        check.compare = compare;
        EXPECT_EQ(check.Decide(brain), holds) << static_cast<int>(compare);
    }
}

using Brains = SceneFixture;

TEST_F(Brains, AMisspeltTaskStopsTheLoad) {
    Define("AIState: {idle: {tasks: [Hlat]}}");
    // The unknown task name has to fail when the definitions are read, and not later when a
    // creature first enters the idle state.
    EXPECT_THROW(Resources::Definitions(), ContentError);
}

}  // namespace
}  // namespace Marrowvale
