/*
 * Lets creatures fight with their own brains and judges the outcome of whole engagements in
 * simulated time. A test usually sets up an enemy who stays passive and has far too much health to
 * die, sends men at him with a team command or leaves them holding their line, and then watches
 * distances and lost health. Conditions are polled under a time limit, so a stall shows up as a
 * failure and not as an endless run. Exact paths are not checked, only bounds that a sensible
 * fight must keep.
 */
#include <map>
#include <ranges>
#include <set>

#include "army/creature/brain.h"
#include "army/creature/creature.h"
#include "army/creature/damage.h"
#include "army/creature/mount.h"
#include "army/creature/navigator.h"
#include "core/services/the_audio.h"
#include "support/battle_fixture.h"

namespace Marrowvale {
namespace {

class Fighting : public BattleFixture {
protected:
    /// An enemy who stands in the middle of the field and does not die.
    static Creature& Post() {
        Creature& post = *Enlist("archer", Teams::Team2, {}).animal;
        post.agent->brain->SetEnabled(false);
        // The assignment runs from right to left, so the maximum is raised before the health that
        // it bounds.
        post.receiver->health = post.receiver->max_health = 10000;
        return post;
    }
    static Creature& Charger(std::string_view type) {
        Creature& charger = *Enlist(type, Teams::Team1, {0, 0, -45}).animal;
        // The command goes to the whole team, so men enlisted earlier on that side charge with
        // him.
        Teams::Team1.SetCommand(Commands::Charge);
        return charger;
    }
    // Also true when a side has not been enlisted yet, so both armies must be on the field before
    // this is asked.
    static bool IsDecided() { return Teams::Team1.Soldiers.empty() || Teams::Team2.Soldiers.empty(); }
};

TEST_F(Fighting, ArchersShootFromAfarAndFallBackFromAFoe) {
    Creature& post = Post();
    const Creature& archer = Charger("archer");
    RunFor(20, kStep);
    EXPECT_GT(archer.GapTo(post), 20);
    EXPECT_LT(post.receiver->health, 10000);

    // The post cannot walk, so any widening of these four metres is the archer's own doing.
    post.Teleport(archer.Position() + Vector3{0, 0, 4}, Vector3::Forward());
    RunFor(4, kStep);
    EXPECT_GT(archer.GapTo(post), 6);
}

TEST_F(Fighting, ABowmanShootsBackAtTheBowmanWhoShootsAtHimPastANearerFoe) {
    // A swordsman who does not die stands nearest; a bowman further off shoots at ours.
    Creature& nearer = *Enlist("swordsman", Teams::Team2, {0, 0, -15}).animal;
    nearer.agent->brain->SetEnabled(false);
    nearer.receiver->health = nearer.receiver->max_health = 10000;
    Creature& bowman = *Enlist("archer", Teams::Team2, {6, 0, 12}).animal;
    bowman.receiver->health = bowman.receiver->max_health = 10000;
    // Both men of this team get the order, but the swordsman's brain is off and only the bowman
    // acts on it.
    Teams::Team2.SetCommand(Commands::Charge);
    Creature& ours = *Enlist("archer", Teams::Team1, {0, 0, -40}).animal;
    ours.receiver->health = ours.receiver->max_health = 10000;
    Teams::Team1.SetCommand(Commands::Charge);
    RunFor(30, kStep);
    EXPECT_LT(nearer.receiver->health, 10000) << "he shoots at the nearest until he is shot at";
    // Our archer is alone on his side, so this wound can only be his. The bowman starts some 52
    // metres from him and the swordsman 25, so choosing by distance alone would favour the
    // swordsman.
    EXPECT_LT(bowman.receiver->health, 10000);
}

TEST_F(Fighting, ABowmanOnFootWoundsHorsemenMostAndAHeldOneShootsOnAtAFoeUponHim) {
    const SoldierAgent& bowman = Enlist("archer", Teams::Team1, {0, 0, 0});
    std::map<std::string, float> heaviest;  // of the arrows that each took
    for (const char* type : {"swordsman", "lancer"}) {
        // He stands still and never dies, so that every arrow counts.
        Creature& target = *Enlist(type, Teams::Team2, {0, 0, 20}).animal;
        target.agent->brain->SetEnabled(false);
        // An arrow may hit the rider or his mount, so both are watched. Only the maximum is kept,
        // so listing one body twice would do no harm.
        for (DamageReceiver* body : {target.receiver, target.Carrier().receiver}) {
            body->health = body->max_health = 10000;
            // The type is captured by value because the loop variable changes, while the map is
            // shared by reference and outlives both targets.
            body->onDamaged.Connect(body, [&, type](const DamageReport& report) {
                heaviest[type] = std::max(heaviest[type], report.amount);
            });
        }
        RunFor(12, kStep);
        // The old target must be gone before the next one arrives, or arrows meant for one type
        // could be credited to the other. The extra step lets the removal take effect.
        target.Carrier().Object().Destroy();
        Step();
    }
    EXPECT_GT(heaviest["lancer"], heaviest["swordsman"] * 1.5f) << "through mail, at a gallop or not";

    // Held behind his line, he has no need of his dagger, which would make him one of the foot.
    Creature& foe = Post();
    // He is set 1.2 metres in front of the bowman, well within reach of a blade, which is the
    // distance that would tempt an archer to change weapons.
    foe.Teleport(bowman.Position() + Vector3{0, 0, 1.2f}, -Vector3::Forward());
    const float health = foe.receiver->health;
    RunFor(4, kStep);
    EXPECT_EQ(bowman.DivisionEnum(), Divisions::Archer);
    EXPECT_LT(foe.receiver->health, health);
}

TEST_F(Fighting, CavalryRideThroughWheelAndComeAgain) {
    const Creature& post = Post();
    const Creature& lancer = Charger("lancer");
    for (int pass = 0; pass < 3; ++pass) {
        // Read anew for each pass, so every charge has to deal its own thirty points and cannot
        // live off the first.
        const float health = post.receiver->health;
        ASSERT_TRUE(RunUntil(8, [&] { return lancer.GapTo(post) < 1.5f; })) << pass;
        // Measured at the moment of contact: a lancer who halted to fight would fail here even if
        // he did harm.
        EXPECT_GT(lancer.Velocity().Length(), 6);
        ASSERT_TRUE(RunUntil(4, [&] { return lancer.GapTo(post) > 8; }));
        EXPECT_LT(post.receiver->health, health - 30) << "the lance as well as the hooves";
    }
}

TEST_F(Fighting, RidersWhoChargeWithFootComeInWithThem) {
    const Creature& post = Post();
    const std::vector<SoldierAgent*> foot = Enlist(6, "swordsman", Teams::Team1, {0, 0, -45});
    const std::vector<SoldierAgent*> riders = Enlist(3, "lancer", Teams::Team1, {0, 0, -50});
    Teams::Team1.SetCommand(Commands::Charge);
    const auto nearest = [&](const std::vector<SoldierAgent*>& men) {
        // The minimum of an empty range is undefined, so both groups need at least one man. None
        // is lost on the way, as the post does not strike back.
        return std::ranges::min(
            men | std::views::transform([&](const SoldierAgent* man) { return man->animal->GapTo(post); }));
    };
    // The riders start five metres behind the foot. As soon as the first of them is within three
    // metres of the enemy, the foremost man on foot must be within ten.
    ASSERT_TRUE(RunUntil(30, [&] { return nearest(riders) < 3; }));
    // Alone they would have been upon him with the foot still more than twenty metres off.
    EXPECT_LT(nearest(foot), 10) << "the riders went in alone";
}

TEST_F(Fighting, AChargeIsHeardOnlyNearTheCamera) {
    const TheAudio& audio = *Spawn("TheAudio: {}").GetComponent<TheAudio>();
    // The camera stands beyond the post, about 53 metres from where the lancer starts. The first
    // check falls while he is still far off, the second after he has come to blows.
    Spawn("{position: [0, 5, 8], Camera: {}}");
    Post();
    Charger("lancer");
    RunFor(1.5f, kStep);
    EXPECT_FALSE(audio.DoesChannelExist("battle_hoof_1"));
    RunFor(5, kStep);
    for (const char* channel : {"battle_hoof_1", "battle_swing_1", "battle_impact_1", "battle_voice_1"}) {
        EXPECT_TRUE(audio.DoesChannelExist(channel)) << channel;
    }
}

TEST_F(Fighting, HorseArchersCircleAndShoot) {
    const Creature& post = Post();
    const Creature& rider = Charger("horse_archer");
    RunFor(6, kStep);
    float turned = 0;
    // At a canter, which is his pace while he shoots at men on foot, a round takes some twenty seconds.
    for (int i = 0; i < 44; ++i) {
        const Vector3 from = rider.Feet();
        RunFor(0.5f, kStep);
        // Adds up the angle he covers as seen from the origin, where the post stands. The sign
        // makes riding to and fro cancel out, and half a second is short enough for no step to
        // come near half a circle, where the sign would flip.
        turned += SignedAngle({from.x, from.z}, {rider.Feet().x, rider.Feet().z});
        // The gap has to stay between ten and twenty metres throughout, so a ride straight past
        // the enemy does not pass for circling.
        ASSERT_NEAR(rider.GapTo(post), 15, 5);
    }
    // Forty-four samples of half a second make 22 seconds, just enough for the one full round
    // expected.
    EXPECT_GT(turned, 360);
    EXPECT_LT(post.receiver->health, 10000);
}

TEST_F(Fighting, AHorseArcherLeavesBehindTheFootWhoComeAtHimAndShootsOn) {
    const Creature& post = Post();
    const Creature& rider = Charger("horse_archer");
    RunFor(6, kStep);
    // A swordsman runs at him from close by, faster than a horse canters.
    Creature& swordsman = *Enlist("swordsman", Teams::Team2, rider.Feet() + Vector3{6, 0, 0}).animal;
    swordsman.receiver->health = swordsman.receiver->max_health = 10000;
    // The post belongs to this team too but has no working brain, so only the swordsman gives
    // chase.
    Teams::Team2.SetCommand(Commands::Charge);
    RunFor(1, kStep);
    // Were he to canter round his mark, the swordsman would dog his heels, a few strides behind, for ever.
    float nearest = kInfinity;
    const float health = rider.receiver->health;
    for (int i = 0; i < 40; ++i) {
        RunFor(0.5f, kStep);
        // Keeps the closest approach in twenty seconds, so a brief moment within reach is not
        // hidden by a good distance at the end.
        nearest = std::min(nearest, swordsman.GapTo(rider));
    }
    EXPECT_GT(nearest, 5);
    EXPECT_EQ(rider.receiver->health, health);
    // He may shoot at either man, so their health is added: 20000 means that no arrow has hit.
    EXPECT_LT(post.receiver->health + swordsman.receiver->health, 20000) << "he shoots on";
}

TEST_F(Fighting, NobodyStallsBehindAWall) {
    // The three walls form a pen around the men, closed towards the enemy and open at the back.
    // The straight way is blocked, so they must first go away from him to get round. Only the
    // front wall also has a collider.
    for (const char* wall : {"[0, 0, -8], NavObstacle: {size: [30, 5, 1]}, BoxCollider: {size: [30, 12, 1]}",
                             "[15, 0, -18], NavObstacle: {size: [1, 5, 20]}",
                             "[-15, 0, -18], NavObstacle: {size: [1, 5, 20]}"}) {
        Spawn(std::string("{position: ") + wall + "}");
    }
    for (const char* type : {"swordsman", "archer", "lancer", "horse_archer"}) {
        Creature& post = Post();
        const auto men = Enlist(4, type, Teams::Team1, {0, 0, -15});
        Teams::Team1.SetCommand(Commands::Charge);
        // Holds each man who has hurt the post. It has to outlive the handler that fills it, which
        // is why the post is destroyed and a frame stepped before the round ends.
        std::set<const SceneObject*> strikers;
        post.receiver->onDamaged.Connect(
            &post, [&](const DamageReport& report) { strikers.insert(report.attacker); });
        const auto has_struck = [&](const SoldierAgent* man) { return strikers.contains(&man->Object()); };
        // All four must have struck, so one man who stays behind is enough to fail the type.
        EXPECT_TRUE(RunUntil(50, [&] { return std::ranges::all_of(men, has_struck); })) << type;
        for (SoldierAgent* man : men) man->animal->Carrier().Object().Destroy();
        post.Object().Destroy();
        Step();
    }
}

TEST_F(Fighting, AHeldLineClosesOnAFoeWhoFallsUponItsEnd) {
    std::vector<SoldierAgent*> line = Enlist(7, "spearman", Teams::Team1, {0, 0, -10});
    RunFor(4, kStep);
    // The order of enlisting need not be the order in the ranks. Sorting by x after four seconds
    // of forming up makes the first and last entries the two ends of the line.
    std::ranges::sort(line, {}, [](const SoldierAgent* soldier) { return soldier->animal->Feet().x; });
    Creature& foe = Post();
    foe.Teleport(line.front()->animal->Feet() + Vector3{0, 0, 1.2f}, -Vector3::Forward());
    const Creature& far_end = *line.back()->animal;
    // Without this distance the far man would already be close, and his coming to help would prove
    // nothing.
    ASSERT_GT(far_end.GapTo(foe), 6);
    RunFor(6, kStep);
    // The division still has its order to hold, so the men close in by their own decision and not
    // because somebody made them charge.
    EXPECT_EQ(Teams::Team1.Divisions[0].Command(), Commands::Stop);
    EXPECT_LT(far_end.GapTo(foe), 2.5f) << "the other end of the line comes to help";
}

TEST_F(Fighting, TheNearestOfAHeldLineGoToTheirCommandersAidFarBehindIt) {
    const SoldierAgent& commander = SpawnAvatar({0, 0, -24});
    const std::vector<SoldierAgent*> line = Enlist(10, "spearman", Teams::Team1, {0, 0, -4});
    RunFor(4, kStep);
    // Beyond where those who hold their places look round for foes.
    Creature& foe = Post();
    foe.Teleport(commander.Position() + Vector3{2, 0, 1}, Vector3::Forward());
    // The foe's brain is off, so his target is set by hand. He does nothing with it, but it marks
    // him as a threat to the commander.
    foe.agent->brain->navigator->SetTarget(&commander.Object(), false);
    const auto struck = [&] { return foe.receiver->health < foe.receiver->max_health; };
    EXPECT_TRUE(RunUntil(12, struck)) << "nobody came to his aid";
    const Formation& ranks = Teams::Team1.Divisions[0].formation;
    const auto away = std::ranges::count_if(line, [&](const SoldierAgent* man) {
        // A man counts as away when he is more than four metres from his place in the formation,
        // which leaves room for shuffling in the ranks. Out of ten, two at most may have left.
        return Distance(man->Position(), ranks.GetDestination(man)) > 4;
    });
    EXPECT_LE(away, 2) << "the rest of the line holds";
    EXPECT_EQ(Teams::Team1.Divisions[0].Command(), Commands::Stop);
}

TEST_F(Fighting, AHeldManGoesForAFoeWhoShootsAtHisCommander) {
    const SoldierAgent& commander = SpawnAvatar({0, 0, -16});
    const std::vector<SoldierAgent*> line = Enlist(5, "spearman", Teams::Team1, {0, 0, -10});
    RunFor(4, kStep);
    // Out of reach of the line's places, as a rider is who circles it.
    Creature& archer = Post();
    archer.Teleport({4, 0, -3}, -Vector3::Forward());
    // The archer stands seven metres in front of the line and never shoots here. Aiming at the
    // commander is what has to draw a held man out.
    archer.agent->brain->navigator->SetTarget(&commander.Object(), false);
    const auto struck = [&] { return archer.receiver->health < archer.receiver->max_health; };
    EXPECT_TRUE(RunUntil(8, struck)) << "a held man strikes at him";
    EXPECT_EQ(Teams::Team1.Divisions[0].Command(), Commands::Stop);
}

TEST_F(Fighting, AHorseRearsAtALevelledSpearAndRunsDownAnyOtherMan) {
    for (const char* type : {"spearman", "swordsman"}) {
        SCOPED_TRACE(type);
        Creature& man = *Enlist(type, Teams::Team2, {}).animal;
        man.agent->brain->SetEnabled(false);
        man.receiver->health = man.receiver->max_health = 10000;
        // Turned towards the charge, which comes from negative z, so that the spear is levelled at
        // the horse.
        man.Teleport({}, -Vector3::Forward());
        Creature& horse = Charger("camel_rider").Carrier();
        bool trampled = false;
        man.receiver->onDamaged.Connect(
            &man, [&](const DamageReport& report) { trampled = trampled || report.dealer == horse.mount; });
        bool reared = false;
        // Rearing is a passing state, so it is latched while the run is polled. The run stops at
        // whichever comes first, and its result is ignored because the expectations below name the
        // case that went wrong.
        RunUntil(8, [&] { return (reared = reared || horse.mount->IsRearing()) || trampled; });
        RunFor(1, kStep);
        const bool hurt = horse.receiver->health < horse.receiver->max_health;
        // Comparing with a string view compares the text, where two plain character pointers would
        // compare addresses.
        EXPECT_EQ(reared, type == std::string_view("spearman"));
        EXPECT_EQ(hurt, reared) << "it runs onto the spear";
        EXPECT_NE(trampled, reared);
        // Walks a copy, since destroying soldiers may shorten the list during the loop. The mounts
        // are copied for the same reason, and removing them separately catches those left without
        // a rider.
        for (SoldierAgent* soldier : std::vector(SoldierAgent::SoldierAgents))
            soldier->animal->Carrier().Object().Destroy();
        for (Mount* mount : Mount::GetAll().Copy()) mount->Object().Destroy();
        Step();
    }
}

TEST_F(Fighting, RidersAloneFightItOut) {
    Spawn("TeamAI: {}");
    Enlist(3, "lancer", Teams::Team1, {0, 0, -20});
    Enlist(2, "horse_archer", Teams::Team1, {0, 0, -25});
    Enlist(5, "horse_archer", Teams::Team2, {0, 0, 20});
    // No command is given in this test. Both sides are left to the team AI, which must neither
    // circle for ever nor leave the last men out of each other's sight.
    EXPECT_TRUE(RunUntil(240, IsDecided));
}

TEST_F(Fighting, FiftyAgainstFiftyIsFoughtToTheEndWithNobodyInsideAnother) {
    Spawn("TeamAI: {}");
    float z = 20;
    for (const auto& [own, theirs] : {std::pair{"swordsman", "ghulam"},
                                      {"spearman", "spearman"},
                                      {"archer", "skirmisher"},
                                      {"lancer", "camel_rider"},
                                      {"horse_archer", "horse_archer"}}) {
        // Each pair of types gets its own row, from 20 to 36 metres from the middle, which makes
        // fifty men a side.
        Enlist(10, own, Teams::Team1, {0, 0, -z});
        Enlist(10, theirs, Teams::Team2, {0, 0, z});
        z += 4;
    }
    int looks = 0;
    int overlaps = 0;
    for (int second = 0; second < 240 && !IsDecided(); ++second) {
        RunFor(1, kStep);
        for (const SoldierAgent* first : SoldierAgent::SoldierAgents) {
            ++looks;
            // Each man adds at most one per look, however many stand on him, but two men inside
            // each other count as two.
            overlaps += std::ranges::any_of(SoldierAgent::SoldierAgents, [&](const SoldierAgent* other) {
                return other != first && Distance(first->animal->Feet(), other->animal->Feet()) < 0.5f;
            });
        }
    }
    EXPECT_TRUE(IsDecided());
    // The division drops the remainder: 6000 looks allow fewer than 60 overlaps, about one in a
    // hundred.
    EXPECT_LT(overlaps, looks / 100) << "only in the instant of a collision";
}

}  // namespace
}  // namespace Marrowvale
