/*
 * Fills a SaveData in memory and checks the rules its records keep: stable order and addresses,
 * sums held within range, and no entries for empty keys or amounts. No save file is written. The
 * getters for zones, items, cities and people create a missing record, so the tests often call
 * them just to have one, while the Has and Find calls look without creating.
 */
#include "core/save/save_data.h"

#include <gmock/gmock.h>

#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using testing::ElementsAre;

constexpr int kMaxInt = std::numeric_limits<int>::max();

class SavedGame : public SceneFixture {
protected:
    SaveData data;
};

TEST_F(SavedGame, RecordsKeepTheirOrderAndAddress) {
    data.GetZone("c");
    // The address is kept across a hundred insertions and removals, as callers may hold a
    // reference to a record while others come and go.
    const SaveZoneData* zone = &data.GetZone("b");
    data.GetZone("a");
    for (int index = 0; index < 100; ++index) data.GetZone(std::to_string(index));
    for (int index = 0; index < 100; ++index) data.RemoveZone(std::to_string(index));
    data.RemoveZone("c");
    // A record made again goes to the end, behind a, and not back to its old first place.
    data.GetZone("c");

    EXPECT_EQ(&data.GetZone("b"), zone);
    EXPECT_THAT(data.zones.Keys(), ElementsAre("b", "a", "c"));
}

TEST_F(SavedGame, AStaleHintNeverFindsAnotherRecord) {
    const LookupHint hint;
    data.GetItem("a").quantity = 1;
    data.GetItem("b").quantity = 2;
    data.GetItem("c").quantity = 3;
    EXPECT_EQ(data.GetItem("b", hint).quantity, 2);
    // The hint was last used for b in second place. With a gone, c stands there, so the key has to
    // be checked before the hinted record is returned.
    data.RemoveItem("a");
    EXPECT_EQ(data.GetItem("b", hint).quantity, 2);
    EXPECT_EQ(data.GetItem("c", hint).quantity, 3);
    data.RemoveItem("c");
    EXPECT_EQ(data.items.Find("c", hint), nullptr);
}

TEST_F(SavedGame, StocksDropEmptyEntriesAndSaturate) {
    InventoryData& stock = data.GetGlobalInventory();
    stock.AddItem("wood", 5);
    stock.AddItem("wood", -5);
    stock.AddItem("stone", -1);
    // One below the largest int plus 10 stops at the largest; the total with 3 bread does the
    // same.
    stock.SetItem("coin", kMaxInt - 1);
    stock.AddItem("coin", 10);
    stock.AddItem("bread", 3);

    EXPECT_THAT(stock.items.Keys(), ElementsAre("coin", "bread"));
    EXPECT_EQ(stock.GetQuantity("coin"), kMaxInt);
    EXPECT_EQ(stock.GetTotal(), kMaxInt);
}

TEST_F(SavedGame, CargoAndNewCitiesFollowTheirDefinitions) {
    Define(R"(
ItemData: {log: {title: {en: Log, zh: 原木}, cargo_size: 2}}
CityData: {basra: {title: {en: Basra, zh: 巴士拉}, maxDefence: 70}}
)");
    ItemData::Load(Resources::kDefinitionFolder);
    CityData::Load(Resources::kDefinitionFolder);

    InventoryData& stock = data.GetInventory("bag");
    // The entry without an item is skipped. Three logs of size 2 make 6, and four of an item
    // without a definition count 1 each, together 10.
    stock.AddItem(std::vector<ItemSet>{{ItemData::Get("log"), 3}, {nullptr, 9}});
    stock.AddItem("unheard_of", 4);
    EXPECT_EQ(stock.GetTotalCargo(), 10);

    // The first call creates the city at its maxDefence of 70; the second must return that stored
    // record, now 50, and not a new one.
    data.GetCity("basra").defence -= 20;
    EXPECT_EQ(data.GetCity("basra").defence, 50);
    EXPECT_EQ(data.GetCity("basra").attack, 70);
}

TEST_F(SavedGame, OnlyAttributesAndTracksThatExistAreAddedTo) {
    SaveColonistData& colonist = data.GetColonist("layla");
    colonist.AddAttributeValue(AttributeType::Hunger, 10, 100);
    colonist.AddXP("gathering", 10);
    EXPECT_FALSE(colonist.HasAttribute(AttributeType::Hunger));
    EXPECT_FALSE(colonist.HasXP("gathering"));

    colonist.SetAttributeValue(AttributeType::Hunger, 95);
    // 95 + 10 stops at the given maximum of 100, and a fall of 500 stops at 0.
    colonist.AddAttributeValue(AttributeType::Hunger, 10, 100);
    EXPECT_EQ(colonist.GetAttributeValue(AttributeType::Hunger), 100);
    colonist.AddAttributeValue(AttributeType::Hunger, -500, 100);
    EXPECT_EQ(colonist.GetAttributeValue(AttributeType::Hunger), 0);
}

TEST_F(SavedGame, RemoveAllKeepsThePerson) {
    data.GetCharacter("layla");
    data.GetColonist("layla");
    // The key passed in belongs to the record being erased, so RemoveAll must not rely on it after
    // the erasure.
    data.RemoveAll(data.characters.begin()->first);
    EXPECT_FALSE(data.HasCharacter("layla"));
    EXPECT_TRUE(data.HasColonist("layla"));
    EXPECT_TRUE(data.IsObjectRemoved("layla"));
}

TEST_F(SavedGame, AQuestStartsOnceAndEndsOnlyAfterThat) {
    SaveQuestData& quests = data.quest_data;
    quests.CompleteQuest("well");
    EXPECT_FALSE(quests.IsQuestStarted("well"));
    quests.StartQuest("well");
    quests.CompleteQuest("well");
    // Starting a completed quest again must not reopen it.
    quests.StartQuest("well");
    EXPECT_TRUE(quests.IsQuestCompleted("well"));
    quests.FailQuest("well");
    EXPECT_EQ(quests.GetQuestStatus("well"), 3);

    // Progress that was never recorded does not count as complete, even when 0 is asked for.
    EXPECT_FALSE(quests.IsQuestProgressCompleted("well", "dug", 0));
    quests.AddQuestProgress("well", "dug", 2);
    quests.AddQuestProgress("well", "dug", 2);
    EXPECT_EQ(quests.quests_progress.Get("well-dug"), 4);
    EXPECT_TRUE(quests.IsQuestProgressCompleted("well", "dug", 4));
    EXPECT_FALSE(quests.IsQuestProgressCompleted("well", "dug", 5));
}

TEST_F(SavedGame, EmptyKeysStoreNothing) {
    data.SetCustomInt("", 3);
    data.RemoveObject("");
    // A key of blanks is treated like an empty one.
    data.event_data.SetCustomInt("   ", 5);
    data.event_data.SetLastInterval("", 5);
    EXPECT_TRUE(data.unique_ints.empty() && data.removed_ids.empty());
    EXPECT_TRUE(data.event_data.custom_values_int.empty());
    // An interval never stored reads as the lowest float, which is earlier than any real time,
    // whereas 0 could be a real one.
    EXPECT_EQ(data.event_data.GetLastInterval(""), std::numeric_limits<float>::lowest());
}

}  // namespace
}  // namespace Marrowvale
