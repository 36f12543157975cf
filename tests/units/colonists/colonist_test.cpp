/*
 * Checks what a colonist carries through a save and load, how it answers the player's clicks, how
 * a child turns into an adult and what a death leaves in the save. Orders are given either by
 * calling the colonist or by emitting the signals of the controls. After a load the tests look the
 * colonists up again instead of using the references they held before it.
 */
#include "core/services/the_controls.h"
#include "platform/input/input.h"
#include "support/colony_fixture.h"
#include "units/actions/action_basic.h"
#include "units/colonists/colonist_attribute.h"
#include "units/combat/destructible.h"

namespace Marrowvale {
namespace {

using ColonistTest = ColonyFixture;

// With no workers wanted, the tree draws nobody by itself, so an action on it comes from the
// test's own order. The newline at the end lets another scene entry be appended.
constexpr char kTree[] =
    "Tree: {extends: test/tree, with: {uid: tree}, position: [10, 0, 0], Workable: {workers: 0}}\n";

TEST_F(ColonistTest, ComesBackFromASaveAsItWas) {
    StartColony();
    // The name is copied because it is compared again after the load, when a new Colonist object
    // stands in the scene.
    const std::string first = Settle({3, 0, 4}, "feller").GetName();
    EXPECT_NE(Settle().GetName(), first);

    SaveAndLoad();  // before its task was ever saved
    RunFor(1);
    ASSERT_EQ(Colonist::CountPopulation(), 2);
    const Colonist& feller = *Colonist::Get(ColonistData::Get("feller"));
    EXPECT_EQ(feller.GetName(), first);
    EXPECT_EQ(feller.skin->id, "grown");
    EXPECT_EQ(feller.Position(), (Vector3{3, 0, 4}));

    // A saved colonist who belongs to another scene must not appear in this one, so the spawn
    // returns null.
    SaveColonistData elsewhere;
    elsewhere.id = "feller";
    elsewhere.scene = "another";
    EXPECT_EQ(Colonist::Spawn("far", elsewhere), nullptr);
}

TEST_F(ColonistTest, TheSelectedMarchInPairs) {
    StartColony();
    for (int i = 0; i < 4; ++i) Settle().GetSelectable()->Select();
    const Colonist& bystander = Settle();
    EXPECT_TRUE(Selectable::IsColonistSelected());

    TheControls::Get()->onRClickFloor.Emit({0, 0, 20});
    // The click is at z = 20. The first pair goes 2 to either side of it, and the second pair
    // lines up 4 short of the first, at z = 16, in order of settling.
    const Vector3 places[] = {{2, 0, 20}, {-2, 0, 20}, {2, 0, 16}, {-2, 0, 16}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Colonist::GetAll()[i]->GetCharacter()->GetMoveTargetPos(), places[i]);
    EXPECT_TRUE(bystander.IsIdle());
}

TEST_F(ColonistTest, AClickOrdersAndShiftQueues) {
    StartColony(kTree);
    Colonist& colonist = Settle();
    const Character& walker = *colonist.GetCharacter();
    colonist.GetSelectable()->Select();
    const TheControls& controls = *TheControls::Get();

    // A right click on the colonist itself, while it is selected, counts as a click on the ground
    // and sends it to the clicked point.
    controls.onRClickSelect.Emit(colonist.GetSelectable(), {0, 0, 1});
    EXPECT_EQ(walker.GetMoveTargetPos(), (Vector3{0, 0, 1}));
    controls.onRClickSelect.Emit(Named("Tree")->GetSelectable(), {});
    EXPECT_EQ(colonist.GetAction(), ActionBasic::Get("gather"));

    Input::Inject::KeyDown(Key::LeftShift);
    // The step lets the game take in the pressed key before the click arrives. With shift held,
    // the walk joins the queue as its one entry and the tree stays the current target.
    Step();
    controls.onRClickFloor.Emit({0, 0, 9});
    EXPECT_EQ(colonist.GetActionTarget(), Named("Tree"));
    EXPECT_EQ(walker.CountQueuedOrders(), 1);
}

TEST_F(ColonistTest, ResumesItsActionOrItsWalk) {
    // The object called Nameless has no UniqueID, so a save can't refer to it. It lies 30 away
    // from the sleeper, who must go on sleeping where it was.
    StartColony(std::string("Nameless: {Selectable: {}, Interactable: {}, position: [0, 0, -30]}\n") + kTree);
    Settle().Interact(Named("Tree"));
    Settle().MoveTo({0, 0, 40});
    Colonist& sleeper = Settle();
    sleeper.GetAttributes()->SetAttribute(AttributeType::Health, 50);
    sleeper.Order(ActionBasic::Get("sleep"));
    RunFor(1);

    SaveAndLoad();
    const auto& colonists = Colonist::GetAll();
    EXPECT_EQ(colonists[0]->GetActionTarget(), Named("Tree"));
    EXPECT_EQ(colonists[1]->GetCharacter()->GetMoveTargetPos(), (Vector3{0, 0, 40}));
    EXPECT_TRUE(colonists[2]->GetCharacter()->IsSleeping()) << "where it lay, not at an object without a uid";
}

TEST_F(ColonistTest, AHarvesterLoadedWithAFullBagStoresIt) {
    StartColony(std::string(kTree) + "Barn: {Selectable: {}, Interactable: {}, Storage: {}, Inventory: {}}");
    Colonist& harvester = Settle({30, 0, 0});
    harvester.StartWork(WorkBasic::Get("harvest"), Named("Tree"));
    // The work is also written into the save data by hand, so that the load finds a harvester at
    // work whose bag already holds 5 wood. It must then go to store them instead of gathering
    // more.
    harvester.SData().work = "harvest";
    harvester.GetInventory()->AddItem(ItemData::Get("wood"), 5);

    SaveAndLoad();
    EXPECT_EQ(Colonist::GetAll()[0]->GetAction(), ActionBasic::Get("store"));
    // The log has to hold "fix" followed directly by the colonist's name.
    EXPECT_TRUE(Logged("fix" + Colonist::GetAll()[0]->GetName()));
}

TEST_F(ColonistTest, AChildGrowsUpIntoTheSamePerson) {
    StartColony();
    const Colonist& child = Settle({5, 0, 5}, "child");
    // The uid is copied before time runs, because growing up replaces the child and the reference
    // to it must not be used afterwards.
    const std::string uid = child.UID();
    child.GetAttributes()->SetAttribute(AttributeType::Energy, 60);
    RunFor(3);

    // The first round looks at the adult as it has just grown up, the second at the same adult
    // after a load, so a change that is missing from the save shows up in the second.
    for (int load = 0; load < 2; ++load) {
        ASSERT_EQ(Colonist::CountPopulation(), 1);
        const Colonist& adult = *Colonist::GetAll()[0];
        EXPECT_EQ(adult.data->id, "feller");
        EXPECT_EQ(adult.skin->id, "grown");
        EXPECT_EQ(adult.UID(), uid);
        EXPECT_EQ(adult.GetName(), "Nura");
        EXPECT_EQ(adult.SData().growth, 0);
        EXPECT_EQ(adult.GetAttributes()->GetAttributeValue(AttributeType::Energy), 60);
        SaveAndLoad();
    }
}

TEST_F(ColonistTest, TheDeadStayDeadAndOnlyKillForgetsThem) {
    StartColony();
    Colonist& slain = Settle();
    Colonist& removed = Settle();
    // Both uids are taken while the two still live; the objects may be gone once the two seconds
    // have passed.
    const std::string uids[] = {slain.UID(), removed.UID()};
    // Death by damage keeps the record in the save, while Kill() on the colonist removes it. The
    // kept record must still not bring the slain one back after the load.
    slain.GetCharacter()->GetDestructible()->TakeDamage(500);
    removed.Kill();
    RunFor(2);
    EXPECT_TRUE(Saved().HasColonist(uids[0]));
    EXPECT_FALSE(Saved().HasColonist(uids[1]));

    SaveAndLoad();
    EXPECT_EQ(Colonist::CountPopulation(), 0);
}

TEST_F(ColonistTest, ABodyTakesNothingFromAGameThatIsLoadedWhileItFalls) {
    StartColony();
    Colonist& colonist = Settle();
    // The body would lie for 4 seconds, far longer than the test runs, so the load falls within
    // that time. The save was made while the colonist lived, so one colonist must be there
    // afterwards: the end of the old body may not take the loaded one along.
    colonist.GetCharacter()->GetDestructible()->destroy_delay = 4;
    RunFor(0.1f);
    ASSERT_TRUE(TheGame::Get()->Save());
    colonist.Kill();
    ASSERT_TRUE(TheGame::Load());
    RunFor(0.1f);
    EXPECT_EQ(Colonist::CountPopulation(), 1);
}

}  // namespace
}  // namespace Marrowvale
