/*
 * Checks how a colonist's needs change with time, what it does when one runs low and how it
 * returns to its order afterwards, along with skills, the cheer that discoveries bring and the
 * gauges of the colony as a whole. Gauges are set directly, time is run, and the new value or the
 * action taken is read back. A high value is good throughout: Hunger at 10 means a hungry
 * colonist.
 */
#include "core/data/attribute_data.h"
#include "platform/input/input.h"
#include "support/colony_fixture.h"
#include "units/actions/action_basic.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colony_manager.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

using enum AttributeType;
using NeedsTest = ColonyFixture;

// Seconds in one hour of the game, so a rate per hour can be compared directly with the change
// over one such run.
constexpr float kHour = 25;
// Longer frames keep the long runs cheap: an hour takes 250 steps.
constexpr float kLongFrame = 0.1f;

TEST_F(NeedsTest, TheHourlyRateFollowsLowsBuildingsAndItsFloor) {
    StartColony();
    Spawn("{UniqueID: {uid: a}, Selectable: {}, Interactable: {}, Buildable: {}, Construction: {data: hut}}");
    Spawn("{UniqueID: {uid: b}, Selectable: {}, Interactable: {}, Buildable: {}, Construction: {data: hut}}");
    ColonistAttribute& needs = *Settle().GetAttributes();
    // The two huts add -0.5 each, so 80 falls by 4 + 1 to 75. At 20 the low rate applies: 20 - 1 -
    // 1 = 18. A rate of -12 would make -13 with the huts, but the floor of -10 stops it at 70.
    // From 99 the net gain of 4 is capped at 100.
    const struct {
        float start, rate, low_rate, end;
    } cases[] = {{80, -4, -1, 75}, {20, -4, -1, 18}, {80, -12, -1, 70}, {99, 5, 5, 100}};
    for (const auto& [start, rate, low_rate, end] : cases) {
        static_cast<AttributeRates&>(*needs.GetAttribute(Energy)) = {rate, low_rate, -0.5f, -10};
        needs.SetAttribute(Energy, start);
        RunFor(kHour, kLongFrame);
        EXPECT_NEAR(needs.GetAttributeValue(Energy), end, 0.1f) << "from " << start << " at " << rate;
    }
}

TEST_F(NeedsTest, AnUnattendedColonyWastesAwayUntilAKeyIsPressed) {
    StartColony();
    const ColonistAttribute& needs = *Settle().GetAttributes();
    RunFor(300 + kHour, kLongFrame);
    EXPECT_NEAR(needs.GetAttributeValue(Energy), 80, 0.3f);

    // A short tap is enough, as the key is released at once. The second hour must then leave
    // Energy at the 80 where the first run ended.
    Input::Inject::KeyDown(Key::X);
    Input::Inject::KeyUp(Key::X);
    RunFor(kHour, kLongFrame);
    EXPECT_NEAR(needs.GetAttributeValue(Energy), 80, 0.3f);
}

TEST_F(NeedsTest, AHungryColonistEatsTheMostFillingFood) {
    StartColony();
    Colonist& colonist = Settle();
    ColonistAttribute& needs = *colonist.GetAttributes();
    Inventory* stock = Inventory::GetGlobal();
    // Crumbs are in stock as well, but the colonist has to pick the bread. Eating it unasked lifts
    // Hunger from 10 to 40 and leaves Health at 50.
    stock->AddItem(ItemData::Get("crumb"), 9);
    stock->AddItem(ItemData::Get("bread"), 9);
    needs.SetAttribute(Health, 50);
    needs.SetAttribute(Hunger, 10);
    RunFor(1);
    EXPECT_EQ(needs.GetAttributeValue(Hunger), 40);
    EXPECT_EQ(needs.GetAttributeValue(Health), 50);

    // Using the bread as an item has its own effect, 20 Hunger and 10 Health. The count drops from
    // 9 to 7 because one loaf was eaten before and one is used here.
    colonist.UseItem(stock, ItemData::Get("bread"));
    EXPECT_EQ(needs.GetAttributeValue(Hunger), 60);
    EXPECT_EQ(needs.GetAttributeValue(Health), 60);
    EXPECT_EQ(stock->CountItem(ItemData::Get("bread")), 7);
}

TEST_F(NeedsTest, StarvingSlowsWarnsOnceAndKills) {
    StartColony();
    // A Ref turns empty when the colonist is destroyed, which is how the end of the test tells
    // that it died. The plain reference to its needs is not valid after that and isn't read again.
    const Ref<Colonist> colonist = &Settle();
    ColonistAttribute& needs = *colonist->GetAttributes();
    int warnings = 0;
    needs.OnColonistDying.Connect(&needs, [&] { ++warnings; });
    needs.SetAttribute(Health, 20);
    needs.SetAttribute(Hunger, 0);
    needs.SetAttribute(Energy, 0);
    // After 7 seconds Health is draining but not yet low enough for a warning. The next 15 seconds
    // hold both the single warning and the death.
    RunFor(7);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(needs.GetSpeedMult(), 0.25f);
    EXPECT_TRUE(needs.IsDepletingHP());
    EXPECT_TRUE(needs.GetStatusText().ends_with("Hungry, Tired"));

    RunFor(15);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(colonist);
}

TEST_F(NeedsTest, AnUnhappyColonistRestsOnceAndThenCarriesOn) {
    StartColony("Tree: {extends: test/tree, with: {uid: tree}, Workable: {workers: 0}}");
    Colonist& colonist = Settle();
    colonist.Interact(Named("Tree"));
    RunFor(2);
    colonist.GetAttributes()->SetAttribute(Happiness, 5);
    RunFor(5);
    EXPECT_EQ(colonist.GetCurrentAction(), ActionBasic::Get("rest"));
    // The interrupted gathering waits as the one queued order. Five seconds of low Happiness must
    // not pile up further rests or copies of it.
    EXPECT_EQ(colonist.GetCharacter()->CountQueuedOrders(), 1);

    colonist.GetAttributes()->SetAttribute(Happiness, 100);
    RunFor(1);
    EXPECT_EQ(colonist.GetAction(), ActionBasic::Get("gather"));
}

TEST_F(NeedsTest, AWalkThatANeedCutsShortIsTakenUpAfterIt) {
    StartColony(
        "Tree: {extends: test/tree, with: {uid: tree}, position: [0, 0, 30], Workable: {workers: 0}}");
    Colonist& colonist = Settle();
    const Character& character = *colonist.GetCharacter();
    const Vector3 point{30, 0, 0};
    // Low Health is met by sleep and low Happiness by rest. One case breaks off a walk to a bare
    // point and the other a walk to an object, since either kind of order has to be resumed.
    const struct {
        AttributeType need;
        std::function<void()> send;
        std::function<bool()> done;
    } cases[] = {
        {Health, [&] { colonist.MoveTo(point); },
         [&] { return Distance(colonist.Position(), point) < 0.5f; }},
        {Happiness, [&] { colonist.Interact(Named("Tree")); },
         [&] { return colonist.GetCurrentAction() == ActionBasic::Get("gather"); }},
    };
    for (const auto& [need, send, done] : cases) {
        // Back to the origin, so that both cases have 30 to walk and the one second before the
        // need strikes can't be enough to arrive.
        colonist.Object().SetPosition({});
        send();
        RunFor(1);
        colonist.GetAttributes()->SetAttribute(need, 5);
        RunFor(1);
        ASSERT_TRUE(character.IsSleeping() || colonist.GetCurrentAction() == ActionBasic::Get("rest"));
        colonist.GetAttributes()->SetAttribute(need, 100);
        RunFor(0.1f);
        float seconds = 0;
        // Ten seconds at most, so an order that was lost ends in a failed check and not in an
        // endless loop.
        for (; !done() && seconds < 10; seconds += kLongFrame) Step(kLongFrame);
        EXPECT_TRUE(done()) << "after resting for want of " << static_cast<int>(need);
    }
}

TEST_F(NeedsTest, SkillAndClassCountOnlyForTheirOwnWork) {
    StartColony();
    const Colonist& feller = Settle({}, "feller");
    ColonistAttribute& skills = *feller.GetAttributes();
    const ItemData* wood = ItemData::Get("wood");
    const ItemData* stone = ItemData::Get("stone");
    const auto bonus = [&](const ItemData* item) {
        return feller.GetCharacter()->GetBonusValue(BonusType::GatherSpeed, nullptr, item);
    };
    EXPECT_FLOAT_EQ(bonus(wood), 0.7f);
    EXPECT_EQ(bonus(stone), 0);

    // Experience with stone must leave felling at the 200 it started with. The same amount earned
    // with wood brings level 5 and raises the bonus from 0.7 to 0.9.
    skills.AddXP(BonusType::GatherSpeed, 10000, nullptr, stone);
    EXPECT_EQ(skills.GetXP("felling"), 200);
    skills.AddXP(BonusType::GatherSpeed, 10000, nullptr, wood);
    EXPECT_EQ(skills.GetLevel("felling"), 5);
    EXPECT_FLOAT_EQ(bonus(wood), 0.9f);
}

TEST_F(NeedsTest, ADiscoveryCheersEverybody) {
    StartColony();
    ColonistAttribute& needs = *Settle().GetAttributes();
    needs.SetAttribute(Happiness, 30);
    // The first discovery adds 26 to Happiness and the second 9, both at once, with no time run in
    // between.
    TechManager::Get()->CompleteTech(TechData::Get("tech_folk_literature"));
    EXPECT_EQ(needs.GetAttributeValue(Happiness), 56);
    TechManager::Get()->CompleteTech(TechData::Get("tech_optics"));
    EXPECT_EQ(needs.GetAttributeValue(Happiness), 65);
}

TEST_F(NeedsTest, TheColonysGaugesDriftAndAreSaved) {
    StartColony();
    RunFor(kHour / 4);
    SaveAndLoad();
    ColonyManager& colony = *ColonyManager::Get();
    // The gauge must come back from the load at the value it had drifted to. After another half
    // hour it rests at exactly 0 and does not go below.
    EXPECT_NEAR(colony.GetAttributeValue(Heat), 0.5f, 0.02f);
    RunFor(kHour / 2);
    EXPECT_EQ(colony.GetAttributeValue(Heat), 0);
    EXPECT_EQ(colony.GetStatusText(), "Hot");

    // Setting Thirst on the colony must leave no entry for it in the save.
    colony.SetAttribute(Thirst, 5);
    EXPECT_FALSE(Saved().HasAttribute(Thirst));
}

}  // namespace
}  // namespace Marrowvale
