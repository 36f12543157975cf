/*
 * Runs story effects that act on colonists in a small colony and checks whom they reach. Tell
 * provides the custom effects, the story and the region as resources and then starts the colony;
 * Run triggers an event by its id and gives it a moment to act. The tests then read needs,
 * positions and action targets, some directly and some through a story condition.
 */
#include "events/event_trigger.h"
#include "platform/resource/resources.h"
#include "support/colony_fixture.h"
#include "units/actions/action_basic.h"
#include "units/colonists/colonist_attribute.h"
#include "units/creatures/npc.h"
#include "world/areas/region.h"

namespace Marrowvale {
namespace {

class ColonistEffects : public ColonyFixture {
protected:
    // The resources must be provided before StartColony, because its scene extends test_regions
    // and reads the test_stories folder. The yard spans 7 to 11 on X and -2 to 2 on Z.
    static void Tell(const std::string& story, const std::string& objects = "") {
        Resources::Provide("Data_en/test_effects.yaml", R"(
EventsCustomEffects:
  snapshot: {custom_effect_type: GatherColonistsDelay}
  rally: {custom_effect_type: GatherColonists}
  reassign: {custom_effect_type: AssignColonists}
)");
        Resources::Provide("test_stories/story.yaml", story);
        Resources::Provide("templates/test_regions.yaml",
                           "{position: [9, 0, 0], BoxCollider: {size: [4, 2, 4], trigger: true}, "
                           "Region: {region_id: yard}}");
        StartColony(
            "Yard: {extends: test_regions}\n"
            "Story: {EventManager: {}, story: {folder: test_stories, regions: test_regions}}\n" +
            objects);
    }
    static void Run(std::string_view event) {
        EventTrigger::Get(event)->Trigger();
        RunFor(0.1f);
    }
};

TEST_F(ColonistEffects, ReachOnlyTheFirstOfAKind) {
    // Only the first feller goes to 50 and then 40. The average of 70 shows that the other stayed
    // at 100: (40 + 100) / 2. No child exists, so setting its need does nothing and reading it
    // gives 0. The guest is an NPC and is not among the 2 colonists.
    Tell(R"(
arrive: {do: [create 2 feller at yard, create 1 guest at yard]}
tire: {do: [need energy of feller = 50, need energy of feller += -10, need energy of child = 1]}
tired: {if: [need energy of feller == 40, need energy of child == 0, average energy == 70, colonists == 2]}
)");
    Run("arrive");
    EXPECT_EQ(NPC::GetAll().size(), 1u);
    Run("tire");
    EXPECT_TRUE(EventTrigger::Get("tired")->AreConditionsMet());
}

TEST_F(ColonistEffects, SendAndOrderWhoeverIsNamed) {
    Tell(R"(
call: {do: [create 1 settler at prop:camp, send last to yard]}
camp: {prop: {position: [-3, 0, 0]}}
arrival: {when: entering yard, do: order triggerer to gather any:timber}
)",
         "Tree: {extends: test/tree, with: {uid: tree}, position: [30, 0, 0], Workable: {workers: 0}}");
    Run("call");
    const Colonist& colonist = *Colonist::GetAll()[0];
    // The settler starts at x = -3 and the yard begins at x = 7, so it has to cover at least 10
    // units in this time.
    RunFor(4);
    ASSERT_TRUE(Region::Get("yard")->IsInsideXZ(colonist.Position()));

    // The character passed here is the one that "triggerer" names in the order.
    EventTrigger::Get("arrival")->OnTriggerEvent(colonist.GetCharacter());
    RunFor(0.1f);
    EXPECT_EQ(colonist.GetActionTarget(), Named("Tree"));
}

TEST_F(ColonistEffects, TheRallyCallsThoseInRangeAndTheSnapshotGivesBackTheirOrders) {
    // The snapshot comes before the rally because the rally replaces the orders that the snapshot
    // has to remember.
    Tell("alarm: {do: [custom snapshot, custom rally]}\nall_clear: {do: custom reassign}", R"(
Flag: {Selectable: {}, Interactable: {}, PioneerFlag: {range: 20}}
Tree: {extends: test/tree, with: {uid: tree}, position: [15, 0, 0], Workable: {workers: 0}})");
    // With a range of 20, the colonist at 14 is called and the one at 30 is not.
    Colonist& near = Settle({14, 0, 0});
    const Colonist& far = Settle({30, 0, 0});
    near.Order(ActionBasic::Get("gather"), Named("Tree"));
    RunFor(1);
    // Kept to show that taking the snapshot does not change which save file counts as loaded.
    const std::string save_name = SaveData::file_loaded;

    Run("alarm");
    RunFor(4);
    EXPECT_LT(near.Position().Length(), 4);
    EXPECT_EQ(far.Position().x, 30);
    EXPECT_EQ(SaveData::file_loaded, save_name);

    Run("all_clear");
    EXPECT_EQ(near.GetActionTarget(), Named("Tree"));
}

}  // namespace
}  // namespace Marrowvale
