/*
 * Checks the two kinds of area: a region that signals when members of its group come and go, and a
 * flag that calls idle colonists to itself. Signals are gathered in a string, so their order and
 * number are compared together.
 */
#include "support/colony_fixture.h"
#include "world/areas/pioneer_flag.h"
#include "world/areas/region.h"

namespace Marrowvale {
namespace {

using AreaTest = ColonyFixture;

TEST_F(AreaTest, ARegionTellsOfEachArrivalAndOfTheLastDeparture) {
    StartColony(
        "Den: {Region: {region_id: den, trigger_group: pack}, BoxCollider: {size: [10, 10, 10], trigger: "
        "true}}");
    Region& den = *Region::Get("den");
    std::string told;
    den.onEnterRegion.Connect(&den, [&] { told += "in "; });
    den.onExitRegion.Connect(&den, [&] { told += "out "; });
    const auto enter = [this](const std::string& group) {
        return &Spawn("{extends: test/walker, SphereCollider: {}, Selectable: {groups: [" + group + "]}}");
    };
    // All three appear inside the box, but the herd animal belongs to another group and raises no
    // signal. When the first pack member leaves, the text stays the same; "out" comes with the
    // second.
    SceneObject* members[] = {enter("pack"), enter("pack")};
    enter("herd");
    Step();
    for (SceneObject* member : members) {
        EXPECT_EQ(told, "in in ");
        member->SetPosition({20, 0, 0});
        Step();
    }
    EXPECT_EQ(told, "in in out ");

    EXPECT_TRUE(den.IsInside(den.PickRandomPosition(true)));
    // The box reaches 5 from its centre, and a point right on the edge counts as outside. The XZ
    // test ignores height, so 50 up is still inside.
    EXPECT_FALSE(den.IsInside({5, 0, 0}));
    EXPECT_TRUE(den.IsInsideXZ({0, 50, 0}));
}

TEST_F(AreaTest, AFlagCallsTheIdleWithinItsRange) {
    StartColony("Flag: {Selectable: {}, Interactable: {}, PioneerFlag: {}}");
    // The range includes its edge: 100 away is called and 101 is not. The colonist at 10 is well
    // within it but already walking, so it is left alone.
    const Colonist& at_the_edge = Settle({100, 0, 0});
    const Colonist& beyond = Settle({101, 0, 0});
    Colonist& busy = Settle({10, 0, 0});
    busy.MoveTo({50, 0, 0});
    PioneerFlag::GetMain()->AssembleColonists();
    EXPECT_EQ(at_the_edge.GetActionTarget(), Named("Flag"));
    EXPECT_EQ(beyond.GetActionTarget(), nullptr);
    EXPECT_EQ(busy.GetActionTarget(), nullptr);
}

}  // namespace
}  // namespace Marrowvale
