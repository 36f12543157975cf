/*
 * Checks when a creature notices prey, when it strikes, chases or gives up, how far it roams, and
 * that a visitor goes on walking after a load. Beasts are spawned from a template with a few Enemy
 * fields changed, and walkers placed along the z axis serve as their prey. The tests then run some
 * seconds and read the creature's state or position, or the wounds of the prey.
 */
#include "support/colony_fixture.h"
#include "units/combat/destructible.h"
#include "units/creatures/enemy.h"
#include "units/creatures/npc.h"
#include "world/construction/buildable.h"

namespace Marrowvale {
namespace {

class CreatureTest : public ColonyFixture {
protected:
    void SetUp() override { StartColony(); }

    Enemy& Beast(const std::string& fields) {
        return *Spawn("{extends: test/beast, Enemy: {" + fields + "}}").GetComponent<Enemy>();
    }
    SceneObject& Dummy(float z, const std::string& side = "target_team: Ally") {
        return Spawn("{extends: test/walker, position: [0, 0, " + std::to_string(z) + "], Destructible: {" +
                     side + "}}");
    }
};

TEST_F(CreatureTest, NoticesOnlyPreyThatItCanSeeOrFeel) {
    // With a detection angle of 90, prey 10 ahead is seen and prey 10 behind is not, though at 1.5
    // behind it is close enough to be felt. At 25 it is too far. An Enemy of the beast's own pack
    // is left alone, while one of the herd counts as prey.
    const struct {
        float z;
        const char* side;
        bool noticed;
    } cases[] = {
        {10, "target_team: Ally", true},
        {-10, "target_team: Ally", false},
        {-1.5f, "target_team: Ally", true},
        {25, "target_team: Ally", false},
        {10, "target_team: Neutral", false},
        {10, "target_team: CantBeAttacked", false},
        {10, "target_team: Enemy, target_group: pack", false},
        {10, "target_team: Enemy, target_group: herd", true},
    };
    for (const auto& [z, side, noticed] : cases) {
        // The reaction time of 10 is longer than the 2 seconds run, so a beast that has noticed
        // something is still Alerted when it is checked and has not gone on to attack.
        const Enemy& beast = Beast("detect_angle: 90, reaction_time: 10");
        SceneObject& dummy = Dummy(z, side);
        RunFor(2);
        EXPECT_EQ(beast.GetState() == EnemyState::Alerted, noticed) << side << " at " << z;
        // Both are removed and a frame is run, so that neither is around to disturb the next case.
        beast.Object().Destroy();
        dummy.Destroy();
        Step();
    }
}

TEST_F(CreatureTest, TakesNoGhostInThePlayersHandForPrey) {
    const Enemy& beast = Beast("reaction_time: 10");
    auto& ghost =
        *Spawn(
             "{extends: test/walker, position: [0, 0, 5], Destructible: {target_team: Ally}, Buildable: {}}")
             .GetComponent<Buildable>();
    ghost.StartBuild();
    RunFor(2);
    // Makes sure that the ghost is within reach of detection; otherwise the beast might ignore it
    // for its distance alone and the next check would prove nothing.
    ASSERT_LT(Distance(ghost.Position(), beast.Position()), beast.detect_range);
    EXPECT_EQ(beast.GetState(), EnemyState::Wander);
    ghost.FinishBuild();
    RunFor(2);
    EXPECT_EQ(beast.GetState(), EnemyState::Alerted) << "once placed, it is fair game";
}

TEST_F(CreatureTest, ADefensiveCreatureOnlyStrikesBack) {
    const Enemy& beast = Beast("behavior: Defensive");
    SceneObject& hunter = Dummy(3);
    const auto& wounds = *hunter.GetComponent<Destructible>();
    RunFor(5);
    EXPECT_EQ(wounds.GetHP(), 100);

    // A single point of damage that names the hunter as its source is enough to turn the creature
    // on it, after 5 seconds of peace at a distance of 3.
    beast.GetComponent<Destructible>()->TakeDamage(hunter.GetComponent<Character>(), 1);
    RunFor(5);
    EXPECT_LT(wounds.GetHP(), 100);
}

TEST_F(CreatureTest, GivesUpAChaseUnlessItWasOrdered) {
    Enemy& beast = Beast("");
    SceneObject& prey = Dummy(15);
    RunFor(2.5f);
    ASSERT_EQ(beast.GetState(), EnemyState::Attack);
    // The prey jumps far out of reach. Six seconds later the beast must have dropped the chase and
    // be standing still.
    prey.SetPosition({0, 0, 200});
    RunFor(6);
    EXPECT_EQ(beast.GetState(), EnemyState::Wander);
    EXPECT_FALSE(beast.IsMoving());

    // The same prey at the same distance, but now by order: after twice the time the beast must
    // still be running.
    beast.AttackTarget(prey.GetComponent<Interactable>());
    RunFor(12);
    EXPECT_TRUE(beast.IsRunning());
}

TEST_F(CreatureTest, ClosesInOnATargetThatHasNoRoomForIt) {
    // The prey has room for one attacker and two come. The one without a place must still close in
    // past z = 10 and not wait where it started.
    Dummy(15).GetComponent<Interactable>()->use_max = 1;
    const Enemy* band[] = {&Beast(""), &Beast("")};
    RunFor(12);
    for (const Enemy* beast : band) EXPECT_GT(beast->Position().z, 10);
}

TEST_F(CreatureTest, RoamsAroundItsHome) {
    const Enemy& beast = Beast("wander: WanderNear, wander_range: 5, wander_interval: 3");
    float farthest = 0;
    for (int second = 0; second < 60; ++second) {
        RunFor(1, 0.05f);
        // Sampled once a second. The upper limit allows 0.1 beyond the range of 5, and the lower
        // one catches a creature that never left home.
        farthest = std::max(farthest, beast.Position().Length());
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 5.1f);
}

TEST_F(CreatureTest, AVisitorWalksOnAfterALoad) {
    NPCData* guest = NPCData::Get("guest");
    MVObject::Create(guest, {5, 0, 0})->GetComponent<Character>()->MoveTo({5, 0, 30});
    RunFor(1);
    SaveAndLoad();
    // The load must bring back one visitor, not a second beside the first. It stands about where
    // one second of walking took it and still heads for z = 30.
    ASSERT_EQ(NPC::GetAll().size(), 1u);
    EXPECT_NEAR(NPC::Get(guest)->Position().z, 4.5f, 1);
    EXPECT_EQ(NPC::Get(guest)->GetCharacter()->GetMoveTargetPos(), (Vector3{5, 0, 30}));
}

}  // namespace
}  // namespace Marrowvale
