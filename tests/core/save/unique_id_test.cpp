/*
 * Checks how unique ids are drawn, registered and used as keys into the save. Place spawns one
 * object with a UniqueID and hands back the component, which the tests then rename, hide or
 * destroy. Lookups by id and visibility are checked after a Step, and what must outlive an object
 * is read from the shared SaveData.
 */
#include "core/save/unique_id.h"

#include <set>

#include "core/save/save_data.h"
#include "platform/math/random.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

class UniqueIDs : public SceneFixture {
protected:
    UniqueID& Place(const std::string& fields) {
        return *Spawn("UniqueID: {" + fields + "}").GetComponent<UniqueID>();
    }

    SaveData& save = SaveData::NewGame();
};

TEST_F(UniqueIDs, GeneratedIdsSpanTheirLengthsAndAlphabet) {
    std::set<std::size_t> lengths;
    std::set<char> characters;
    // At 11 or more characters a draw, 500 draws give at least 5500 characters, enough to meet all
    // 62 and each of the six lengths.
    for (int draw = 0; draw < 500; ++draw) {
        const std::string id = UniqueID::GenerateUniqueID();
        lengths.insert(id.size());
        characters.insert(id.begin(), id.end());
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(characters.size(), 62u);
}

TEST_F(UniqueIDs, GenerateAllMendsDuplicatesAndRepeatsWithTheSeed) {
    const std::vector all{&Place("uid: A"), &Place("uid: A"), &Place("uid_prefix: palm_")};
    UniqueID::GenerateAll(all);
    EXPECT_EQ(all[0]->uid, "A");
    EXPECT_GE(all[1]->uid.size(), 11u);
    EXPECT_TRUE(all[2]->uid.starts_with("palm_"));

    const auto generate = [&] {
        // GenerateAll keeps a uid that is already unique, so without clearing first both calls
        // would return the same text whatever the seed.
        UniqueID::ClearAll(all);
        Random::Shared().Seed(42);
        UniqueID::GenerateAll(all);
        return all[0]->uid + all[1]->uid + all[2]->uid;
    };
    EXPECT_EQ(generate(), generate());

    // The same draws once more would collide with the uid that is kept.
    UniqueID::ClearAll({all[1]});
    Random::Shared().Seed(42);
    UniqueID::GenerateAll(all);
    EXPECT_NE(all[1]->uid, all[0]->uid);
}

TEST_F(UniqueIDs, AnObjectTakesOnlyItsOwnEntryWithIt) {
    // Three objects claim A in turn and the entry must end up with the last, so neither destroying
    // the first nor renaming the second may remove it.
    SceneObject& older = Place("uid: A").Object();
    UniqueID& renamed = Place("uid: A");
    SceneObject& newer = Place("uid: A").Object();
    older.Destroy();
    renamed.SetUID("B");
    Step();
    EXPECT_EQ(UniqueID::GetByID("A"), &newer);
    EXPECT_EQ(UniqueID::GetByID("B"), &renamed.Object());

    newer.Destroy();
    Step();
    EXPECT_FALSE(UniqueID::HasID("A"));
}

TEST_F(UniqueIDs, SmallValuesFollowTheUid) {
    UniqueID& id = Place("");
    id.SetInt("value", 1);
    Step();
    EXPECT_TRUE(save.unique_ints.empty());
    EXPECT_TRUE(Logged("UID is empty on "));

    id.SetUID("A");
    id.SetInt("value", 2);
    id.SetUID("B");
    EXPECT_FALSE(id.HasInt("value"));
    id.SetInt("value", 3);
    id.SetString("selection", "bread");
    // Written straight to the save and not through the component, so RemoveAllSubUIDs must leave
    // it, just as it leaves A_value from the earlier uid.
    save.SetCustomFloat("B_unused", 1);
    EXPECT_EQ(save.GetCustomInt("B_value"), 3);

    id.RemoveAllSubUIDs();
    EXPECT_FALSE(save.HasCustomInt("B_value") || save.HasCustomString("B_selection"));
    EXPECT_TRUE(save.HasCustomInt("A_value") && save.HasCustomFloat("B_unused"));
}

TEST_F(UniqueIDs, HidingOutlastsTheScene) {
    Place("uid: A").Hide();
    Scene::Clear();
    UniqueID& again = Place("uid: A");
    Step();
    EXPECT_FALSE(again.Object().IsActive());

    again.Show();
    Step();
    EXPECT_TRUE(again.Object().IsActive());
    EXPECT_FALSE(save.IsObjectHidden("A"));
}

}  // namespace
}  // namespace Marrowvale
