/*
 * Gives orders through the avatar and checks what the divisions, their formations and their
 * soldiers make of them. An order goes from the avatar to the divisions that are listening, and
 * comes back as a text that the fixture collects in texts. Many tests then let the battle run for
 * some seconds and measure where the men stand. The teams and their divisions are static, which is
 * why the last test checks that a new scene starts them afresh.
 */
#include "army/creature/brain.h"
#include "army/creature/creature.h"
#include "army/creature/damage.h"
#include "platform/base/language.h"
#include "platform/resource/resources.h"
#include "support/battle_fixture.h"

namespace Marrowvale {
namespace {

using Texts = std::vector<std::string>;

class Orders : public BattleFixture {
protected:
    // The members are initialised before this body runs, so the avatar already exists here and
    // texts can take the first line.
    Orders() {
        SoldierAgent::onCommandText.Connect(&avatar,
                                            [this](const std::string& text) { texts.push_back(text); });
    }

    // The point is set before the command, so that the division finds the new point when the order
    // reaches it.
    void SendTo(Vector3 point, Vector3 facing = Vector3::Forward()) {
        avatar.PointAt(point, facing);
        avatar.SetCommand(Commands::GotToPoint);
    }
    /// How far the worst placed of the division stands from his place.
    static float Disorder(const Division& division) {
        float worst = 0;
        for (const auto& [soldier, slot] : division.formation.AgentsSet) {
            worst =
                std::max(worst, (soldier->Position() - slot - division.formation.Standoff()).Flat().Length());
        }
        return worst;
    }

    SoldierAgent& avatar = SpawnAvatar({-20, 0, -20});
    // The index is the one that SetSingleDivisionListening takes, so 1 speaks to the archers.
    Division& infantry = Teams::Team1.Divisions[0];
    Division& archers = Teams::Team1.Divisions[1];
    Division& cavalry = Teams::Team1.Divisions[2];
    Texts texts;
};

TEST_F(Orders, OnlyListeningDivisionsObeyAndEachOrderIsConfirmed) {
    avatar.SetSingleDivisionListening(1);
    avatar.SetCommand(2);
    avatar.SetFormation(2);
    avatar.SpreadOutOrClose(false);
    // Neither this 5 nor the -1 below leaves a text or changes anything: the archers keep the
    // order to go to the point.
    avatar.SetCommand(5);
    avatar.SetFormation(-1);
    // exchange empties texts as it reads them, so the second comparison sees only the later
    // orders.
    EXPECT_EQ(std::exchange(texts, {}), (Texts{"Archers! ", "Archers: Go there", "Archers! Wedge Formation",
                                               "Archers! Stand Close! "}));
    EXPECT_EQ(archers.Command(), Commands::GotToPoint);
    EXPECT_EQ(archers.formation.Space(), Formation::BaseSpace);
    EXPECT_EQ(infantry.Command(), Commands::Stop);
    EXPECT_EQ(infantry.GetFormationType(), FormationType::Line);

    // Divisions beyond the named ones are called by number, counted from one: index 4 reads as
    // "Class 5".
    avatar.SetSingleDivisionListening(4);
    avatar.SetAllDivisionsListening();
    avatar.SpreadOutOrClose(true);
    avatar.SetFormation(4);
    avatar.SetCommand(3);
    EXPECT_EQ(texts, (Texts{"Class 5! ", "Everyone! ", "Everyone! Spread Out! ", "Everyone! Disbanded",
                            "Everyone: Follow Me"}));
    EXPECT_TRUE(infantry.Soldiers.empty()) << "the avatar belongs to no division";
}

// In Chinese each order reads as the bar words it.
TEST_F(Orders, AChinesePlayerReadsHisOrdersInTheWordsOfTheBar) {
    // Has to come before the orders, because each text is worded when its order is given.
    Language::SetCode("zh");
    avatar.SetSingleDivisionListening(3);
    avatar.SetCommand(0);
    avatar.SetFormation(3);
    avatar.SpreadOutOrClose(true);
    // Index 5 has no name of its own and reads as number 6.
    avatar.SetSingleDivisionListening(5);
    avatar.SetAllDivisionsListening();
    avatar.SetCommand(4);
    avatar.SetFormation(4);
    avatar.SpreadOutOrClose(false);
    EXPECT_EQ(texts, (Texts{"弓骑兵！", "弓骑兵：停止", "弓骑兵！圆阵", "弓骑兵！散开", "第6队！", "全军！",
                            "全军：冲锋", "全军！解散", "全军！靠拢"}));
}

TEST_F(Orders, ADivisionTakesOneDestinationForEachCommand) {
    infantry.SetDestination({1, 0, 1}, Vector3::Right());
    // Ignored, since the current command already has its destination. A new SetCommand allows
    // another, even if it repeats the command that was in force.
    infantry.SetDestination({2, 0, 2}, {});
    EXPECT_EQ(infantry.formation.Destination(), (Vector3{1, 0, 1}));
    infantry.SetCommand(Commands::Stop);
    // A zero facing keeps the earlier one, so the direction is still the one given with the first
    // destination.
    infantry.SetDestination({2, 0, 2}, {});
    EXPECT_EQ(infantry.formation.Destination(), (Vector3{2, 0, 2}));
    EXPECT_EQ(infantry.formation.Direction(), Vector3::Right());
}

TEST_F(Orders, DivisionsSentToOneSpotDrawUpInEveryShapeOneBehindAnother) {
    Enlist(12, "swordsman", Teams::Team1, {0, 0, -10});
    Enlist(7, "archer", Teams::Team1, {0, 0, -14});
    Enlist(5, "lancer", Teams::Team1, {0, 0, -18});
    // Sent only once; the changes of shape below must redraw all three divisions at this same
    // spot.
    SendTo({10, 0, 15}, Vector3::Right());
    for (const auto type :
         {FormationType::Line, FormationType::Square, FormationType::Wedge, FormationType::Circle}) {
        SCOPED_TRACE(GetEnumDescription(type));
        avatar.SetFormation(type);
        RunFor(14, kStep);
        EXPECT_LT(Disorder(infantry), 0.6f);
        EXPECT_LT(Disorder(archers), 0.6f);
        // Riders are given more room than men on foot before they count as out of place.
        EXPECT_LT(Disorder(cavalry), 2.2f);
        // The facing is +x, so a negative standoff means that the archers stand behind the
        // infantry.
        EXPECT_LT(archers.formation.Standoff().x, -2);
        const SoldierAgent& first = *infantry.Soldiers[0];
        // In a circle the men face away from the middle, in the other shapes along the ordered
        // direction. A dot product above 0.95 allows about 18 degrees of error.
        const Vector3 outward = (first.Position() - infantry.formation.Destination()).Normalized();
        EXPECT_GT(Dot(first.Object().Forward(), type == FormationType::Circle ? outward : Vector3::Right()),
                  0.95f);
    }
}

TEST_F(Orders, ADivisionTooSmallToBeLaidOutStandsBehindThoseAheadOfItAtTheSpot) {
    Enlist(8, "swordsman", Teams::Team1, {0, 0, -10});
    const auto riders = Enlist(2, "lancer", Teams::Team1, {0, 0, -25});
    SendTo({10, 0, 15}, Vector3::Right());
    RunFor(14, kStep);
    // The case depends on this: two riders are too few for a formation, so they have no slots, and
    // their own positions are measured instead.
    ASSERT_FALSE(cavalry.formation.IsFormed());
    for (const SoldierAgent* rider : riders) {
        // Behind the line of foot, rather than in the middle of it.
        const Vector3 from_spot = rider->Position() - infantry.formation.Destination();
        EXPECT_LT(Dot(from_spot, Vector3::Right()), -2.5f);
        EXPECT_LT(from_spot.Flat().Length(), 7);
    }
}

TEST_F(Orders, TheyStopFollowAndGoWithOrWithoutAFormation) {
    const auto men = Enlist(6, "spearman", Teams::Team1, {0, 0, -10});
    const auto furthest_from = [&](Vector3 point) {
        float furthest = 0;
        for (const SoldierAgent* man : men) furthest = std::max(furthest, Distance(man->Position(), point));
        return furthest;
    };
    for (const auto type : {FormationType::Square, FormationType::None}) {
        SCOPED_TRACE(GetEnumDescription(type));
        avatar.SetFormation(type);
        // The point is far enough away that they are still marching after four seconds, when the
        // order to stop arrives.
        SendTo({0, 0, 60});
        RunFor(4, kStep);
        avatar.SetCommand(Commands::Stop);
        // Measured at the moment of the order, so the check below is on how far they drift on
        // before they stand.
        const Vector3 halted = infantry.Center();
        RunFor(3, kStep);
        EXPECT_LT(Distance(infantry.Center(), halted), 1.5f);

        avatar.SetCommand(Commands::FollowLeader);
        // The two passes lead to opposite sides, so the men have a real walk each time and cannot
        // pass by standing where the pass before left them.
        avatar.animal->MoveTo({type == FormationType::None ? -20.0f : 20.0f, 0, -15});
        RunFor(16, kStep);
        EXPECT_LT(furthest_from(avatar.Position()), 6);

        SendTo({0, 0, 0});
        RunFor(11, kStep);
        EXPECT_LT(furthest_from({}), 3.5f);
        // Exactly zero: even a slow, endless shuffle for places would fail.
        for (const SoldierAgent* man : men) EXPECT_EQ(man->animal->Velocity(), Vector3{}) << "still jostling";
    }
}

TEST_F(Orders, AThrongOfAnySizeSentToOnePointSoonStandsStillRoundIt) {
    avatar.SetFormation(FormationType::None);
    for (const int count : {3, 12, 20}) {
        SCOPED_TRACE(count);
        const auto men = Enlist(count, "spearman", Teams::Team1, {0, 0, -10});
        SendTo({});
        RunFor(9, kStep);
        for (const SoldierAgent* man : men) {
            EXPECT_EQ(man->animal->Velocity(), Vector3{}) << "still jostling";
            // The room a crowd needs grows with its number, so its radius grows with the square
            // root: 3 men may stand up to 2.7 from the point, 20 men up to 5.5.
            EXPECT_LT(man->Position().Flat().Length(), 1 + std::sqrt(static_cast<float>(count)));
        }
        // The team is static and keeps its soldiers, so these have to go before the next and
        // larger throng is enlisted.
        for (SoldierAgent* man : men) man->Object().Destroy();
        Step();
    }
}

TEST_F(Orders, AttackGoesForTheChosenEnemyPastANearerOne) {
    for (const char* type : {"swordsman", "archer", "lancer"}) {
        SCOPED_TRACE(type);
        const auto men = Enlist(3, type, Teams::Team1, {0, 0, -10});
        // From (0, 0, -10) this one is about 39 away and the chosen one 50, so picking the closest
        // enemy would show.
        SoldierAgent& nearer = Enlist("spearman", Teams::Team2, {-25, 0, 20});
        SoldierAgent& chosen = Enlist("spearman", Teams::Team2, {30, 0, 30});
        // They stand where they are, rather than gather where their division stands.
        for (SoldierAgent* foe : {&nearer, &chosen}) foe->brain->SetEnabled(false);
        avatar.FocusOn(&chosen);
        avatar.SetCommand(Commands::AttackFocusedEnemy);
        EXPECT_TRUE(RunUntil(30, [&] { return !chosen.IsAlive(); }));
        // Full health proves that nobody struck him on the way. Without a further order he is the
        // next to be attacked.
        EXPECT_EQ(nearer.animal->receiver->health, nearer.animal->receiver->max_health);
        EXPECT_TRUE(RunUntil(40, [&] { return !nearer.IsAlive(); })) << "then on to the next";
        // For a lancer this is the mount, which has to be removed as well.
        for (SoldierAgent* man : men) man->animal->Carrier().Object().Destroy();
        Step();
    }
}

TEST_F(Orders, WhenTheAvatarFallsASoldierLeadsAndAllCharge) {
    Spawn("TeamAI: {}");
    const SoldierAgent& heir = Enlist("spearman", Teams::Team1, {0, 0, -10});
    Enlist("spearman", Teams::Team2, {0, 0, 60});
    // Gives the TeamAI its turn. It sends the enemy forward but leaves the player's side alone
    // while the avatar leads.
    Step();
    EXPECT_EQ(infantry.Command(), Commands::Stop);
    EXPECT_EQ(Teams::Team2.Divisions[0].Command(), Commands::Charge);

    // Leaves the infantry not listening, so the charge below cannot have come by way of an
    // ordinary order.
    avatar.SetSingleDivisionListening(1);
    avatar.animal->Kill();
    EXPECT_EQ(Teams::Team1.Leader(), &heir);
    EXPECT_EQ(infantry.Command(), Commands::Charge) << "though it was not listening";
    EXPECT_EQ(infantry.GetFormationType(), FormationType::None);

    // Leadership returns to the avatar at once, and the heir has to give it up.
    avatar.animal->Revive();
    EXPECT_EQ(Teams::Team1.Leader(), &avatar);
    EXPECT_FALSE(heir.IsLeader());
}

TEST_F(Orders, TheNextBattleBeginsWithFreshDivisions) {
    Enlist(3, "spearman", Teams::Team1, {});
    // Each of these calls changes something that the checks below expect to find reset: who
    // listens, the spacing, the command and the destination.
    avatar.SetSingleDivisionListening(0);
    avatar.SpreadOutOrClose(true);
    avatar.SetCommand(Commands::Charge);
    infantry.SetDestination({5, 0, 5}, {});
    // Provides the scene under the path from which Load takes "Next". It holds a FormationAI and
    // no soldiers, so whatever the divisions show afterwards comes from the new start.
    Resources::Provide("scenes/Next.yaml", "children: {Command: {FormationAI: {}}}");
    Scene::Load("Next");
    Step();

    const Division& fresh = Teams::Team1.Divisions[0];
    EXPECT_EQ(fresh.Command(), Commands::Stop);
    EXPECT_EQ(fresh.GetFormationType(), FormationType::Line);
    EXPECT_EQ(fresh.formation.Space(), 1.25f);
    EXPECT_FALSE(fresh.hasSetDestination);
    EXPECT_TRUE(Teams::Team1.Divisions[1].IsListening());
    // An exact number, so formations left over from the last battle would be noticed.
    EXPECT_EQ(Formation::Formations.size(), 36u);
}

}  // namespace
}  // namespace Marrowvale
