// The promises that the shipped definitions must keep however their numbers are tuned.

#include "core/data/attribute_data.h"
#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

// Loads the shipped folder instead of definitions written by a test, so a change of balance there
// can fail these checks.
class ShippedEconomy : public SceneFixture {
protected:
    static constexpr std::string_view kFolder = "Data_en";

    ShippedEconomy() {
        CraftData::Load(kFolder);
        ItemData::Load(kFolder);
        TechData::Load(kFolder);
        AttributeData::Load(kFolder);
    }
};

// A colonist stops work when any need is empty, and takes nothing unbidden but meals.
TEST_F(ShippedEconomy, AnyDietKeepsThirstAndEnergyFromRunningOut) {
    constexpr float kSlowestAppetite = 0.45f;  // tower defence
    // The slowest appetite is the hardest case, since fewer meals bring less drink and rest. The
    // minus turns a falling rate into an amount: -4 an hour gives 4 * 0.45 = 1.8.
    const float eaten_per_hour =
        -AttributeData::Get(AttributeType::Hunger)->value_per_hour * kSlowestAppetite;

    const std::vector<ItemData*> foods = ItemData::GetByGroup("food");
    ASSERT_FALSE(foods.empty());
    for (const ItemData* item : foods) {
        const ItemUseData* food = ItemUseData::Get(item->id);
        ASSERT_NE(food, nullptr) << item->id;
        // Counting the food's health as well makes meals rarer and the check stricter: 1.8 eaten
        // an hour with a food of 15 hunger and 3 health is 0.1 meals an hour.
        const float meals_per_hour = eaten_per_hour / static_cast<float>(food->hunger + food->health);
        for (const AttributeType need : {AttributeType::Thirst, AttributeType::Energy}) {
            EXPECT_GT(meals_per_hour * static_cast<float>(food->GetUseValue(need)),
                      -AttributeData::Get(need)->value_per_hour_low)
                << food->id;
        }
    }
}

TEST_F(ShippedEconomy, RareTechnologiesCostTheirOwnTreatiseAndGateNothing) {
    std::vector<const ItemData*> treatises;
    for (const TechData* tech : TechData::GetAll()) {
        if (!tech->HasGroup("tech_rare")) continue;
        ASSERT_FALSE(tech->craft_items.empty()) << tech->id;
        // The treatise must stand first among the craft items, as that entry alone is looked at.
        const ItemData* drawn = tech->craft_items.front().item;
        EXPECT_TRUE(drawn->HasGroup("treatise")) << tech->id;
        // No two rare technologies may share a treatise.
        EXPECT_EQ(std::ranges::count(treatises, drawn), 0) << tech->id;
        treatises.push_back(drawn);

        for (const CraftData* other : CraftData::GetAll()) {
            EXPECT_EQ(std::ranges::count(other->craft_requirements, tech), 0) << other->id;
        }
    }
    // Since the treatises are distinct, an offer of seven can be filled without repeats.
    constexpr std::size_t kLargestOffer = 7;
    EXPECT_GE(treatises.size(), kLargestOffer);
}

}  // namespace
}  // namespace Marrowvale
