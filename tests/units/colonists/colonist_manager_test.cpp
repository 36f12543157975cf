/*
 * Checks who is sent to harvest a single tree, what takes a worker off it again, and how the
 * manager explains a place that stays empty. The fixture puts the tree at x = 10; the tests settle
 * colonists around it, run the game for one or more passes and read the crew back from the
 * manager. Crews are compared as vectors, so the order of the workers counts as well as who they
 * are.
 */
#include "units/colonists/colonist_manager.h"

#include "support/colony_fixture.h"
#include "units/colonists/colonist_attribute.h"
#include "world/production/workable.h"

namespace Marrowvale {
namespace {

class JobBookTest : public ColonyFixture {
protected:
    // Seconds that let a change in staffing show in Crew(): one such run is enough for a hire, and
    // also for a dismissal.
    static constexpr float kPass = 0.55f;

    void SetUp() override {
        StartColony("Tree: {extends: test/tree, with: {uid: tree}, position: [10, 0, 0]}");
    }

    static std::vector<Colonist*> Crew() { return ColonistManager::Get()->GetWorkingOn(Named("Tree")); }
    static void Want(int workers) { Named("Tree")->GetWorkable()->SetWorkerAmount(workers); }
};

TEST_F(JobBookTest, TheNearestWhoIsFreeAndWillingGetsTheJob) {
    // The tree is at x = 10, so the first two stand 1 and 2 away, yet one is forbidden to harvest
    // and the other is walking elsewhere. Of the two who remain in range, the one at -10 is 20
    // away and beats the one at -20, who is 30 away.
    Settle({9, 0, 0}).SData().SetActionEnabled("harvest", false);
    Settle({8, 0, 0}).MoveTo({8, 0, 100});
    Settle({70, 0, 0});  // out of range
    Colonist& farther = Settle({-20, 0, 0});
    Colonist& nearer = Settle({-10, 0, 0});
    RunFor(kPass);
    EXPECT_EQ(Crew(), std::vector{&nearer});

    // Five are wanted but two qualify, so the crew stops at two even after several passes, and the
    // first one hired keeps first place.
    Want(5);
    RunFor(4 * kPass);
    EXPECT_EQ(Crew(), (std::vector{&nearer, &farther}));
}

TEST_F(JobBookTest, AJobEndsWhenOverstaffedExhaustedOrDead) {
    Want(4);
    for (int i = 0; i < 4; ++i) Settle();
    const std::vector<Colonist*> all = Colonist::GetAll().Copy();
    RunFor(5);
    EXPECT_EQ(ColonistManager::CountGathering(ItemData::Get("wood")), 4);

    // Going from four places to three drops all[0], the first settled, and leaves the order of the
    // others alone.
    Want(3);
    RunFor(kPass);
    EXPECT_EQ(Crew(), (std::vector{all[1], all[2], all[3]}));

    // Three are still wanted, so all[0] is forbidden to harvest to keep it from filling a place
    // that falls free. The loss of all[1] to exhaustion and of all[2] to death then leaves all[3]
    // by itself.
    all[0]->SData().SetActionEnabled("harvest", false);
    all[1]->GetAttributes()->SetAttribute(AttributeType::Energy, 0);
    all[2]->GetCharacter()->Kill();
    RunFor(kPass);
    EXPECT_EQ(Crew(), std::vector{all[3]});
    EXPECT_FALSE(ColonistManager::Get()->IsAssigned(all[1]));
}

TEST_F(JobBookTest, AFightTakesAWorkerAwayFromTheHarvest) {
    const Colonist& worker = Settle({9, 0, 0});
    RunFor(2);
    ASSERT_EQ(worker.GetWork(), WorkBasic::Get("harvest"));
    Spawn("{extends: test/beast, position: [15, 0, 0], Enemy: {behavior: None}}");
    RunFor(3);
    EXPECT_EQ(worker.GetWork(), WorkBasic::Get("fight"));
    EXPECT_TRUE(Crew().empty());
}

TEST_F(JobBookTest, SaysWhyNobodyIsSent) {
    const ColonistManager& manager = *ColonistManager::Get();
    WorkBasic* harvest = WorkBasic::Get("harvest");
    // The search sends someone exactly when the explanation says that it will.
    const auto why = [&](Interactable* target) {
        const Vacancy vacancy = manager.ExplainVacancy(harvest, target);
        // For Filling the search must return somebody; for NobodyNear, Forbidden and Busy it must
        // return null. Unwanted and FarFromFlags are not compared with the search.
        if (vacancy != Vacancy::Unwanted && vacancy != Vacancy::FarFromFlags) {
            EXPECT_EQ(manager.FindBestWorker(harvest, target) != nullptr, vacancy == Vacancy::Filling);
        }
        return vacancy;
    };
    Interactable* tree = Named("Tree");
    EXPECT_EQ(why(tree), Vacancy::NobodyNear);
    // Colonists add up from here on, and the answer follows the most promising of them: one who is
    // 60 away changes nothing, a forbidden one nearby gives Forbidden, and a busy one who may
    // harvest turns that into Busy.
    Settle({70, 0, 0});
    EXPECT_EQ(why(tree), Vacancy::NobodyNear);
    Settle({9, 0, 0}).SData().SetActionEnabled("harvest", false);
    EXPECT_EQ(why(tree), Vacancy::Forbidden);
    Settle({8, 0, 0}).MoveTo({8, 0, 20});  // at the player's bidding
    EXPECT_EQ(why(tree), Vacancy::Busy);
    Want(0);
    EXPECT_EQ(why(tree), Vacancy::Unwanted);

    Want(1);
    Settle({-10, 0, 0});
    EXPECT_EQ(why(tree), Vacancy::Filling);
    RunFor(kPass);
    EXPECT_EQ(Crew().size(), 1u);

    SceneObject& far = Spawn("{extends: test/tree, with: {uid: far}, position: [80, 0, 0]}");
    // A willing colonist 1 away from this tree does not help, because the distance to the flags
    // decides first.
    Settle({79, 0, 0});
    EXPECT_EQ(why(far.GetComponent<Interactable>()), Vacancy::FarFromFlags);
}

TEST_F(JobBookTest, StepsThroughTheIdle) {
    Want(0);
    ColonistManager& manager = *ColonistManager::Get();
    EXPECT_EQ(manager.GetNextIdle(), nullptr);
    Colonist* first = &Settle();
    Settle().MoveTo({0, 0, 50});
    Colonist* second = &Settle();
    Colonist* third = &Settle();
    // The round starts with the second colonist, passes over the walking one and wraps past the
    // first back to where it began.
    for (const Colonist* next : {second, third, first, second}) EXPECT_EQ(manager.GetNextIdle(), next);
}

}  // namespace
}  // namespace Marrowvale
