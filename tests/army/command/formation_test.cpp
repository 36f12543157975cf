/*
 * Checks where a formation places its members, how it keeps its spacing and how it follows a
 * target. Form builds a formation that belongs to no division, and Offset and Member read its
 * places by index. The test of men taking their places works instead with enlisted soldiers and
 * the formation of their own division, and lets time run so that they really walk.
 */
#include "army/creature/creature.h"
#include "support/battle_fixture.h"

namespace Marrowvale {
namespace {

class Formations : public BattleFixture {
protected:
    /// A formation of its own around (10, 0, 20), two apart, whose members have no brains.
    Formation& Form(FormationType type, int count, Vector3 direction = Vector3::Forward()) {
        // Replaces the formation of the previous call, so a reference returned earlier is no
        // longer valid after this line.
        formation = std::make_unique<Formation>(nullptr, type, kMiddle, direction, 2);
        for (int i = 0; i < count; ++i)
            formation->AddAgent(&Scene::Create("Man").AddComponent<SoldierAgent>());
        return *formation;
    }
    // Measured along the world's axes, not along the direction the formation faces.
    Vector3 Offset(std::size_t member) const { return formation->AgentsSet[member].slot - kMiddle; }
    SoldierAgent* Member(std::size_t member) const { return formation->AgentsSet[member].agent; }

    static constexpr Vector3 kMiddle = {10, 0, 20};
    std::unique_ptr<Formation> formation;
};

TEST_F(Formations, EachShapePutsItsMembersInTheirPlaces) {
    using enum FormationType;
    // Places are relative to the middle, with a spacing of 2. A line of four is not centred:
    // member 0 stands at +4 and member 3 at -2. The circle of 8 has a radius of 8 * 2 / (2 * pi) =
    // 2.546. With 200 members there are rings 2.25 apart; 25 opens the second and 144 the fifth,
    // at 8.232 + 4 * 2.25 = 17.232. The last ring holds 56, so its opposite members are 144 and
    // 144 + 28 = 172.
    const struct {
        FormationType type;
        int count;
        Vector3 facing;
        std::vector<std::pair<std::size_t, Vector3>> offsets;
        std::array<std::size_t, 2> middle;
    } cases[] = {
        {Line, 4, Vector3::Forward(), {{0, {4, 0, 0}}, {2, {}}, {3, {-2, 0, 0}}}, {2, 1}},
        {Line, 3, Vector3::Right(), {{0, {0, 0, -2}}, {2, {0, 0, 2}}}, {1, 1}},
        {Square, 9, Vector3::Forward(), {{0, {2, 0, -2}}, {4, {}}, {8, {-2, 0, 2}}}, {4, 4}},
        {Square, 16, Vector3::Forward(), {{0, {4, 0, -4}}, {15, {-2, 0, 2}}}, {5, 10}},
        {Wedge, 6, Vector3::Right(), {{0, {}}, {1, {-1, 0, 2}}, {3, {-2, 0, 4}}, {5, {2, 0, 4}}}, {0, 0}},
        {Circle, 8, Vector3::Forward(), {{0, {2.546f, 0, 0}}, {2, {0, 0, 2.546f}}}, {0, 4}},
        {Circle,
         200,
         Vector3::Forward(),
         {{0, {8.232f, 0, 0}}, {25, {10.482f, 0, 0}}, {144, {17.232f, 0, 0}}},
         {144, 172}},
    };
    for (const auto& [type, count, facing, offsets, middle] : cases) {
        SCOPED_TRACE(testing::Message() << GetEnumDescription(type) << " of " << count);
        const Formation& laid = Form(type, count, facing);
        for (const auto& [member, offset] : offsets)
            EXPECT_LT(Distance(Offset(member), offset), 0.01f) << member;
        EXPECT_EQ(laid.middleAgents[0], Member(middle[0]));
        EXPECT_EQ(laid.middleAgents[1], Member(middle[1]));
    }
    // The second middle man can be missing, so whoever reads middleAgents has to allow for null.
    EXPECT_EQ(Form(Square, 10).middleAgents[1], nullptr);
    Form(Line, 2);
    // The slot was never assigned and is still the world's origin, which lies at -kMiddle as seen
    // from the middle.
    EXPECT_EQ(Offset(0), -kMiddle) << "too few to be laid out";
}

TEST_F(Formations, MenTakeThePlacesOnTheirOwnSideWithoutCrossing) {
    // Were the first to join given the line's far end, each would cross the whole line to his place, and a
    // line of forty would stand as a block in its middle for the first seconds of a battle.
    const std::vector<SoldierAgent*> men = Enlist(8, "spearman", Teams::Team1, {0, 0, -10});
    std::vector<float> started;
    for (const SoldierAgent* man : men) started.push_back(man->Position().x);
    RunFor(8, kStep);
    for (std::size_t i = 0; i < men.size(); ++i) {
        // A man may shift a little to close up, but must not cross the line. The check below adds
        // that neighbours keep their order from left to right.
        EXPECT_LT(std::abs(men[i]->Position().x - started[i]), 3) << i;
        if (i > 0) {
            EXPECT_GT(men[i]->Position().x, men[i - 1]->Position().x) << i;
        }
    }
    Formation& line = Teams::Team1.Divisions[0].formation;
    EXPECT_LT(Distance(line.Position(), line.Destination()), 1) << "the middle men are still in the middle";
}

TEST_F(Formations, SpacingStaysWithinItsLimits) {
    Formation& line = Form(FormationType::Line, 3);
    // In a line of three, member 0 stands one space from the middle, so his offset is the spacing
    // itself. 10 is cut to 4.5, and 0.2 is raised to 0.75.
    line.SetSpace(10);
    EXPECT_EQ(Offset(0).x, 4.5f);
    line.SetSpace(0.2f);
    EXPECT_EQ(Offset(0).x, 0.75f);
}

TEST_F(Formations, ItFollowsATargetThatReallyMovesUntilThatDies) {
    Formation& line = Form(FormationType::Line, 3);
    SoldierAgent& quarry = Enlist("spearman", Teams::Team2, {0, 0, 30});
    quarry.animal->SetEnabled(false);  // it stays where it is put
    line.SetTarget(&quarry.Object());
    // A shift of 0.05 is too small to count, so the destination stays at 30. The runs of 1.1
    // seconds leave time for the formation to look at its target again.
    quarry.Object().SetPosition({0, 0, 30.05f});
    RunFor(1.1f, kStep);
    EXPECT_EQ(line.Destination(), (Vector3{0, 0, 30}));

    quarry.Object().SetPosition({0, 0, 30.6f});
    RunFor(1.1f, kStep);
    // After a real move the formation aims one short of its quarry: 30.6 - 1 = 29.6.
    EXPECT_NEAR(line.Destination().z, 29.6f, 0.01f);

    quarry.animal->Kill();
    RunFor(1.1f, kStep);
    EXPECT_EQ(line.Target(), nullptr);
}

}  // namespace
}  // namespace Marrowvale
