/*
 * Opens each city's start scene and checks that its land can feed and supply a colony. Wild nodes
 * are gathered from under the Biome object, whose position is also the centre that distances are
 * measured from. The test counts nodes by item within growing radii, then looks for paths to them
 * and tries a mine on the deposits.
 */
#include <map>

#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/save/save_data.h"
#include "platform/nav/nav_mesh.h"
#include "platform/scene/scene.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"
#include "world/production/gatherable.h"

namespace Marrowvale {
namespace {

struct Land {
    std::string city;
    std::string special;
};

// GoogleTest finds this through Land's namespace, so a failing case is reported by its city and
// not as raw bytes.
void PrintTo(const Land& land, std::ostream* out) {
    *out << land.city;
}

class Lands : public Playtest, public testing::WithParamInterface<Land> {
protected:
    static std::vector<Gatherable*> WildNodes() {
        return Scene::FindNamed("Biome")->GetComponentsInChildren<Gatherable>();
    }
    static Vector3 Site() { return Scene::FindNamed("Biome")->Position(); }

    // The limit is exclusive, and an item with no node in range has no entry at all.
    static std::map<std::string, int> CountNodesWithin(float range) {
        std::map<std::string, int> counts;
        for (const Gatherable* node : WildNodes()) {
            if (Distance(node->Position(), Site()) < range) ++counts[node->GetItem()->id];
        }
        return counts;
    }

    // Each standing place around the node needs a complete path, so one blocked side fails it. A
    // node that offers no places passes.
    static bool CanBeReached(const Gatherable& node) {
        const Interactable& target = *node.GetInteractable();
        return std::ranges::all_of(
            target.GetInteractPositions(LayerMask::Of(Layer::Floor)), [](Vector3 slot) {
                const Vector3 square = Site() + Vector3{0, 0, -2};
                return NavMesh::Get()->FindPath(square, slot).status == NavPath::Status::Complete;
            });
    }

    // One mine in build mode is carried from deposit to deposit, and is cancelled at the end
    // instead of being built.
    static void ExpectAMineToFitEveryDeposit() {
        Buildable& mine = *Construction::CreateBuildMode(ConstructionData::Get("mine"))->GetBuildable();
        for (const Selectable* deposit : Selectable::GetAllGroup(mine.snap_group)) {
            const Vector3 pos = deposit->Position();
            SCOPED_TRACE(testing::Message() << "the deposit at " << pos.x << ", " << pos.z);
            mine.Object().SetPosition(pos);
            mine.FindAutoPosition();
            EXPECT_TRUE(mine.CheckValidLand());
            EXPECT_TRUE(mine.CheckIfFlatGround() && mine.CheckValidFloor());
            EXPECT_FALSE(mine.CheckIfOverlap());
        }
        mine.CancelBuild();
    }
};

TEST_P(Lands, HaveWhatAColonyNeedsWithinReach) {
    Start("Colony_" + GetParam().city);

    // Not const, since operator[] adds a missing item as 0, which then fails its check like any
    // other shortage.
    auto near = CountNodesWithin(35);
    EXPECT_GE(near["wood"], 25);
    EXPECT_GE(near["stone"], 5);
    EXPECT_GE(near["clay"], 3);
    EXPECT_GE(near["reed"], 8);
    // Dates and figs count together: one date and three figs are enough.
    EXPECT_GE(near["food_date"] + near["food_fig"], 4);
    auto further = CountNodesWithin(70);
    EXPECT_GE(further["iron_ore"], 1);
    EXPECT_GE(further["gold"], 1);
    EXPECT_GE(CountNodesWithin(81)[GetParam().special], 10);

    for (const Gatherable* node : WildNodes()) {
        const Vector3 pos = node->Position();
        EXPECT_TRUE(CanBeReached(*node)) << node->GetItem()->id << " at " << pos.x << ", " << pos.z;
    }
    ExpectAMineToFitEveryDeposit();

    Wait(1);
    Shot("opening");
    for (int turn = 0; turn < 15; ++turn) TurnWheel(-3);
    Shot("from_above");
}

// The city names the test as well as the scene, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cities, Lands,
                         testing::Values(Land{"Bagdad", "silk"}, Land{"Damascus", "rose"},
                                         Land{"Cairo", "sugar"}, Land{"Basra", "pearl"},
                                         Land{"Aleppo", "pistachio"}, Land{"Mosul", "alabaster"},
                                         Land{"Isfahan", "saffron"}, Land{"Nishapur", "turquoise"}),
                         [](const auto& land) { return land.param.city; });

}  // namespace
}  // namespace Marrowvale
