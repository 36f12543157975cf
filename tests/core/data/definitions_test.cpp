/*
 * Reads small YAML definitions and checks what the catalogues, level tracks, loot draws and group
 * payments make of them, then turns to content that must be refused. The first tests share
 * kDefinitions, which their fixture loads through StartGame. The later ones write their own text
 * with Define and read it with Resources::Definitions(), which throws a ContentError that names
 * the file, line and field. The sweep over negative numbers takes its classes from the registry
 * and their fields from an error message, so new ones are covered without being listed here.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/registration.h"
#include "core/data/data_tool.h"
#include "core/data/level_data.h"
#include "core/data/random_group.h"
#include "platform/engine.h"
#include "platform/resource/classes.h"
#include "support/game_fixture.h"

namespace Marrowvale {
namespace {

using testing::ElementsAre;

// The entries are chosen for their clashes: wood and reed share a sort order, club carries the id
// of wood, and zinc is required twice. The loot chances add up to 0.5, which leaves half of the
// draws empty.
constexpr const char* kDefinitions = R"(
GroupData: {fuel: {}}
ItemData:
  wood: {title: {en: wood, zh: 木材}, sort_order: 5, groups: [fuel], priority: 2}
  reed: {title: {en: Reed, zh: 芦苇}, sort_order: 5, groups: [fuel], priority: 1}
  zinc: {title: {en: Zinc, zh: 锌}, sort_order: 4}
ItemEquipData:
  club: {id: wood, sort_order: 9, craft_items: {wood: 2}, craft_requirements: [zinc, zinc]}
LevelData:
  mining: {xp_per_level: 100, level_max: 5, bonus_value: 0.5}
LootData:
  scraps: {items: {wood: 0.2, reed: 0.3}}
)";

class DefinitionsTest : public GameFixture {
protected:
    DefinitionsTest() { StartGame(kDefinitions); }
};

TEST_F(DefinitionsTest, CataloguesSortAndFindTheFirstOfAKind) {
    std::vector<std::string> names;
    for (const ItemData* item : ItemData::ilist) names.push_back(item->AssetName());
    // Sort order decides first, 4 before 5 before 9. Reed and wood tie at 5, and reed comes first
    // although wood is written before it.
    EXPECT_THAT(names, ElementsAre("zinc", "reed", "wood", "club"));
    // Both wood and club answer to this id. The search over all items meets wood first, as it
    // sorts at 5 and club at 9; the search among equipment finds club.
    EXPECT_EQ(ItemData::Get("wood")->AssetName(), "wood");
    // A requirement listed twice counts twice.
    EXPECT_EQ(ItemEquipData::Get("wood")->GetCraftCost().requirements.Get(ItemData::Get("zinc")), 2);
    EXPECT_EQ(ItemProjData::Get("wood"), nullptr);
    EXPECT_FALSE(ItemData::Get("wood")->HasGroup(GroupData::GetGroupData("unknown")));
}

TEST_F(DefinitionsTest, LevelsStopAtTheTop) {
    const LevelData& track = *LevelData::Get("mining");
    // The level is 1 plus one for each full 100 points: 99 gives 1 and 100 gives 2. A debt of 500
    // still gives 1, and 10,000 points would give 101 but stop at level_max, 5.
    for (const auto& [xp, level] : {std::pair{-500, 1}, {0, 1}, {99, 1}, {100, 2}, {10'000, 5}}) {
        EXPECT_EQ(track.GetLevel(xp), level) << xp;
    }
    // Level 9 is held to the top level, 5, which needs (5 - 1) * 100 = 400 points; level 0 is held
    // to 1, which needs none.
    EXPECT_EQ(track.GetRequiredXP(9), 400);
    EXPECT_EQ(track.GetRequiredXP(0), 0);
    // The first level has no bonus, so level 3 gets (3 - 1) * 0.5.
    EXPECT_EQ(track.GetBonusValue(3), 1);
}

TEST_F(DefinitionsTest, LootFollowsItsChances) {
    const LootData& loot = *Resources::LoadAll<LootData>().front();
    std::map<const ItemData*, int> drawn;
    // A draw that yields nothing is counted under the null key. Of 2000 draws, 0.2 or 400 should
    // be wood and the remaining 0.5 or 1000 nothing; a margin of 80 is more than three standard
    // deviations for both, so chance rarely fails the test.
    for (int i = 0; i < 2000; ++i) ++drawn[loot.GetRandomItem()];
    EXPECT_NEAR(drawn[ItemData::Get("wood")], 400, 80);
    EXPECT_NEAR(drawn[nullptr], 1000, 80);
}

TEST_F(DefinitionsTest, ADailyStockHoldsDifferentItemsAndEndsWithThePool) {
    constexpr int kMost = std::numeric_limits<int>::max();
    ItemData* wood = ItemData::Get("wood");
    // The weights add up to 4,294,967,295, more than an int holds, so the sum must be kept in
    // something wider. Wood is listed twice but may be drawn once, and zinc with weight 0 not at
    // all.
    const std::vector<ItemSet> pool{
        {wood, kMost}, {ItemData::Get("reed"), 1}, {wood, kMost}, {ItemData::Get("zinc"), 0}};
    // At least five items are asked for, yet the result ends after two, when nothing drawable is
    // left. Wood outweighs reed so far that it practically comes first in every run.
    EXPECT_THAT(DataTool::GetRandomInventoryItemByPossibility(pool, {5, 9}, {7}),
                ElementsAre(ItemSet{wood, 7}, ItemSet{ItemData::Get("reed"), 7}));

    std::set<std::size_t> sizes;
    // The bounds are given in reverse and the larger one is left out, so 1 and 2 are the possible
    // sizes. The catalogue has four items, so a size of 3 would not be hidden by a shortage; fifty
    // draws make it all but certain that both sizes turn up.
    for (int i = 0; i < 50; ++i)
        sizes.insert(DataTool::GetRandomInventoryItem(ItemData::ilist, {3, 1}, {1}).size());
    EXPECT_THAT(sizes, ElementsAre(1, 2));
}

TEST_F(DefinitionsTest, AGroupIsPaidInOrderOfPriority) {
    Saved().GetGlobalInventory().AddItem("reed", 3);
    Saved().GetGlobalInventory().AddItem("wood", 10);
    const GroupData* fuel = GroupData::Get("fuel");
    ItemData* wood = ItemData::Get("wood");
    ItemData* reed = ItemData::Get("reed");
    // Reed has the lower priority number and is used up first: 3 reed, then 2 wood, make 5.
    EXPECT_THAT(DataTool::GetPayItemGroup(fuel, 5), ElementsAre(ItemSet{reed, 3}, ItemSet{wood, 2}));
    // Here a single item must cover the whole amount. Reed has 3 and is passed over for wood,
    // which comes with its stock of 10; when 50 are wanted nobody has enough, and the first by
    // priority comes back with 0.
    EXPECT_EQ(DataTool::GetSpecialItemDataByGroup(fuel, 5), (ItemSet{wood, 10}));
    EXPECT_EQ(DataTool::GetSpecialItemDataByGroup(fuel, 50), (ItemSet{reed, 0}));
}

using RandomGroupTest = SceneFixture;

TEST_F(RandomGroupTest, AGroupThatContainsItselfIsRefused) {
    for (const std::string kind : {"CraftGroupData", "SpawnGroupData"}) {
        // The loop runs between b and c, while a merely leads into it. A search that waited to
        // meet its starting point again would not end when it starts at a.
        Define(kind + ": {a: {values: [b]}, b: {values: [c]}, c: {values: [b]}}");
        EXPECT_THAT([] { Resources::Definitions(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                                                          ":1: values: expected a group that does not")));
    }
}

/// Counts, prices, measures, chances and durations are 0 or more. Only what may sensibly fall may be
/// negative: an order, a bonus, a need's rate, and what a meal or a night's sleep does to a need; and the
/// chance that a city's market offers a good, which below 0 is never.
bool MayFall(std::string_view kind, std::string_view field) {
    static const std::set<std::string_view> anywhere = {
        "sort_order",      "priority",        "eat_priority",   "health_priority",
        "bonus_value",     "damage_bonus",    "health",         "energy",
        "hunger",          "thirst",          "happiness",      "deplete_hp_loss",
        "health_increase", "energy_increase", "happy_increase", "CityPosibility"};
    // The prefix also covers value_per_hour_low. A plain value may fall in TechData alone, so the
    // same field name in another class is still checked.
    return anywhere.contains(field) || field.starts_with("value_per_hour") ||
           (kind == "TechData" && field == "value");
}

/// What a class needs in it, and beside it, before it can be read at all.
struct Baseline {
    // Goes inside the braces of the probed definition, while around follows it as definitions of
    // their own.
    std::string_view given;
    std::string_view around;
};

const std::map<std::string_view, Baseline> kBaselines = {
    {"ActionUse", {"item_group: food", "GroupData: {food: {}}"}},
    {"AttributeData", {"type: Thirst"}},
    {"DefaultDivisionAIStates", {"states: []"}},
    {"WorkBuild", {"action_build: building", "ActionBuild: {building: {}}"}},
    {"WorkHarvest",
     {"action_gather: gathering, action_attack: fighting, action_take: taking",
      "ActionGather: {gathering: {}}\nActionAttack: {fighting: {}}\nActionTake: {taking: {}}"}},
};

// A class without an entry gets two empty texts and is probed with the tried field alone.
Baseline BaselineOf(std::string_view kind) {
    const auto found = kBaselines.find(kind);
    return found == kBaselines.end() ? Baseline{} : found->second;
}

class ContentCheckTest : public SceneFixture {
protected:
    /// What content says against a definition of class `kind` that holds `entry`, on the first line, if
    /// anything. Each try starts afresh, since what has been read once is kept.
    static std::optional<std::string> Complaint(const std::string& kind, std::string_view entry) {
        Engine::Reset();
        RegisterClasses();
        const auto [given, around] = BaselineOf(kind);
        Define(fmt::format("{}: {{probe: {{{}{}{}}}}}\n{}", kind, given,
                           given.empty() || entry.empty() ? "" : ", ", entry, around));
        try {
            Resources::Definitions();
            return std::nullopt;
        } catch (const ContentError& error) {
            return error.what();
        }
    }
    static bool Refused(const std::string& kind, std::string_view entry) {
        return Complaint(kind, entry).has_value();
    }

    /// The fields that content may give a definition of class `kind`, as the complaint about an unknown one
    /// lists them.
    static std::vector<std::string> FieldsOf(const std::string& kind) {
        // Must match the wording of the complaint, because the field names are cut from the text
        // after it.
        constexpr std::string_view kListed = "expected one of: ";
        const std::string complaint = Complaint(kind, "no_such_field: 1").value_or("");
        const std::size_t at = complaint.find(kListed);
        const std::string listed = at == std::string::npos ? "" : complaint.substr(at + kListed.size());
        std::vector<std::string> fields;
        for (std::size_t start = 0; start < listed.size();) {
            // At the last name find returns npos, which min turns into the end of the text. For
            // "hp, team" the first end is 2 and the next start 4; after "team" the start passes
            // the size and the loop stops.
            const std::size_t end = std::min(listed.find(", ", start), listed.size());
            fields.push_back(listed.substr(start, end - start));
            start = end + 2;
        }
        return fields;
    }
};

// Every number field of every class of definitions, written negative, is refused with its file and line,
// unless it is one of those that may fall. A text field takes any text, and says so by taking a word.
TEST_F(ContentCheckTest, EveryDefinitionRefusesANegativeWhereNoneMakesSense) {
    std::vector<std::string> unread;
    std::vector<std::string> taken;
    for (const ClassInfo* info : Classes::All()) {
        // Components are not definitions, and a class without a make function cannot be built from
        // content.
        if (info->is_component || !info->make) continue;
        const std::string& kind = info->name;
        // If even the bare baseline is refused, every later refusal would say nothing about the
        // field under test, so the class is reported instead.
        if (Refused(kind, "")) {
            unread.push_back(kind);
            continue;
        }
        for (const std::string& field : FieldsOf(kind)) {
            // A field already in the baseline would be written twice in the same braces.
            const bool in_baseline = BaselineOf(kind).given.find(field + ":") != std::string_view::npos;
            if (in_baseline || MayFall(kind, field) || !Refused(kind, field + ": a_word")) continue;
            const std::string complaint = Complaint(kind, field + ": -1").value_or("");
            if (complaint.find("defined.yaml:1: " + field + ": expected") == std::string::npos)
                taken.push_back(kind + "." + field);
        }
    }
    EXPECT_THAT(unread, testing::IsEmpty()) << "give them a baseline";
    EXPECT_THAT(taken, testing::IsEmpty());
}

TEST_F(ContentCheckTest, RefusesANegativeQuantityOrChanceWithItsLine) {
    // Where a second line is used, the complaint must point at that line and not at the start of
    // the file. The price is the lowest int, whose negation does not fit in an int.
    const std::pair<const char*, const char*> definitions[] = {
        {"ItemData: {rock: {craft_items: {rock: -3}}}",
         "defined.yaml:1: rock: expected a quantity of 0 or more"},
        {"GroupData: {ore: {}}\nConstructionData: {mine: {craft_items_groups: {ore: -1}}}",
         "defined.yaml:2: ore: expected a quantity of 0 or more"},
        {"ItemData: {rock: {}}\nLootData: {drop: {items: {rock: -0.2}}}",
         "defined.yaml:2: rock: expected a chance of 0 or more"},
        {"ItemData: {rock: {trade_cost: -2147483648}}",
         "defined.yaml:1: trade_cost: expected a price of 0 or more"},
    };
    for (const auto& [yaml, complaint] : definitions) {
        Define(yaml);
        EXPECT_THAT([] { Resources::Definitions(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
    // Components are read when an object is spawned, so these go through Spawn. In the last one
    // both counts are negative, and the complaint names workers_max.
    const std::pair<const char*, const char*> components[] = {
        {"Trader: {buy_factor: -1.25}", "buy_factor: expected a factor of 0 or more"},
        {"Inventory: {refresh_items_count: [2, -4]}",
         "refresh_items_count: expected two counts of 0 or more"},
        {"Gatherable: {value: -1}", "value: expected a count of 0 or more"},
        {"House: {population: -2}", "population: expected a count of 0 or more"},
        {"Spawner: {spawn_max: -3}", "spawn_max: expected a count of 0 or more"},
        {"Destructible: {hp: -1}", "hp: expected a health of 0 or more"},
        {"Inventory: {cargo_max: -1}", "cargo_max: expected a limit of 0 or more"},
        {"Workable: {workers_max: -2, workers: -3}", "workers_max: expected a count of 0 or more"},
    };
    for (const auto& [yaml, complaint] : components) {
        const auto spawn = [this, text = std::string(yaml)] { Spawn(text); };
        EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }

    // Nothing, or an order or a fall below zero, still makes sense.
    Define(
        "ItemData: {rock: {trade_cost: 0, cargo_size: 0, sort_order: -5, craft_items: {rock: 0}}}\n"
        "ConstructionData: {well: {build_limit: 0, craft_duration: 0}}\n"
        "AttributeData: {thirst: {type: Thirst, value_per_hour: -2, deplete_hp_loss: -3}}");
    // One item, one construction and one attribute.
    EXPECT_EQ(Resources::Definitions().size(), 3u);
}

}  // namespace
}  // namespace Marrowvale
