/*
 * Works the panels of colonists, strangers and soldiers, and checks that what is ordered there
 * happens in the world. Most tests set a need to a known low value or place an object near the
 * flag, give the order by pointer, and wait with a time limit for the attribute, position or stock
 * to change. Because people walk and act in their own time, results that depend on them are waited
 * for, while clicks in the bag are checked at once.
 */
#include "army/soldiers/soldier.h"
#include "army/soldiers/soldier_attribute.h"
#include "core/data/item_data.h"
#include "core/data/spawn_data.h"
#include "core/game/the_game.h"
#include "interface/hud/hp_bar.h"
#include "interface/overviews/work_panel.h"
#include "interface/panels/bag_panels.h"
#include "interface/panels/info_panel.h"
#include "interface/panels/person_panels.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "play/interface/interface_playtest.h"
#include "units/character/character.h"
#include "units/character/character_equip.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/item.h"

namespace Marrowvale {
namespace {

Label InBag(const char* shelf, const std::string& item) {
    // The shelf is part of the search because the same item can lie in the stock or be worn, and a
    // click means something different in each place.
    return Label::Icon("items/" + item).In(*BagPanel::Get()->Object().FindChild(shelf));
}

TEST_F(Interface, AColonistIsEquippedAndFed) {
    const ColonistPanel& panel = *ColonistPanel::Get();
    Grant("scimitar", 1);
    Grant("helmet", 1);
    Colonist& colonist = SelectColonist();
    ColonistAttribute& needs = *colonist.GetAttributes();
    const CharacterEquip& gear = *colonist.GetCharacter()->GetEquip();

    // Needs count upward as they are met: from 50, a drink has to lift Thirst above 55.
    needs.SetAttribute(AttributeType::Thirst, 50);
    Click(Label("Drink", "饮水").In(panel));
    WaitUntil(
        "a drink", [&] { return needs.GetAttributeValue(AttributeType::Thirst) > 55; }, 3);

    // With play stopped, needs do not drift and nobody else draws on the stock, so the counts
    // below change by the clicks alone.
    TheGame::Get()->SetGameSpeedMultiplier(0);
    needs.SetAttribute(AttributeType::Hunger, 45);
    needs.SetAttribute(AttributeType::Energy, 10);
    // Gives the colonist a load of his own, so that the second bag has something to drop later.
    colonist.GetInventory()->AddItem(ItemData::Get("reed"), 6);
    Click(Label("Bag", "背包").In(panel));
    Grant("food_bread", 3);
    const int bread = Held("food_bread");
    ClickTwice(InBag("Stock", "food_bread"));
    // Both quick clicks must count, each eating one bread.
    EXPECT_EQ(Held("food_bread"), bread - 2);
    EXPECT_GT(needs.GetAttributeValue(AttributeType::Hunger), 45);
    Click(InBag("Stock", "scimitar"));
    Wait(0.4f);
    Click(InBag("Stock", "helmet"));
    EXPECT_TRUE(gear.HasEquippedItem(ItemData::Get("scimitar")) &&
                gear.HasEquippedItem(ItemData::Get("helmet")));
    // Opened so that closing the colonist's panel has the skills to take away as well as both
    // bags.
    Click(Label("Skills", "技能").In(panel));
    Click(Label("Unload", "卸货").In(panel));
    Wait(0.3f);
    Shot("colonist");
    Click(InBag("Worn", "scimitar"));
    // Taking off a worn item puts it back into the stock, where the right click below finds it.
    EXPECT_EQ(Held("scimitar"), 1);

    // Three things are dropped after this count, each by its own way: the reeds from the second
    // bag, the scimitar by right click, and the bread by a tap once the switch is set. Each makes
    // one pile, whatever its quantity, hence the 3.
    const std::size_t piles = Item::GetAll().size();
    Click(Label::Icon("items/reed").In(*BagPanel2::Get()));
    Click(InBag("Stock", "scimitar"), MouseButton::Right);
    // A finger has no right button, so this switch changes what a plain tap on an item does.
    Tap({"Drop on the ground instead", "改为丢到地上"});
    Tap(InBag("Stock", "food_bread"));
    EXPECT_EQ(Item::GetAll().size(), piles + 3);
    EXPECT_EQ(Held("food_bread") + Held("scimitar"), 0);

    Close(panel);
    EXPECT_FALSE(BagPanel::Get()->IsVisible() || BagPanel2::Get()->IsVisible() ||
                 LevelsPanel::Get()->IsVisible());
}

TEST_F(Interface, OrdersToEatRestAndHealAreCarriedOut) {
    Colonist& colonist = SelectColonist();
    ColonistAttribute& needs = *colonist.GetAttributes();
    // Sets the need to 45, clicks, and waits up to 10 seconds for it to pass 47, so that the rise
    // must come from the order just given and not from an earlier one.
    const auto order = [&](const Label& button, AttributeType need) {
        needs.SetAttribute(need, 45);
        Click(button);
        WaitUntil(
            "the effect of " + button.Describe(), [&] { return needs.GetAttributeValue(need) > 47; }, 10);
    };
    const ColonistPanel& panel = *ColonistPanel::Get();
    order(Label("Eat", "进食").In(panel), AttributeType::Hunger);
    order(Label("Rest", "休息").In(panel), AttributeType::Happiness);
    // Sleep restores two needs: Health is watched here and Energy at the end.
    order(Label("Sleep", "睡觉").In(panel), AttributeType::Health);

    Click({"Work", "工作"});
    const WorkPanel& everybody = *WorkPanel::Get();
    const int herbs = Held("food_herb");
    order(Label("Cure", "治疗").In(everybody), AttributeType::Health);
    // Health also rises through sleep, so the herb leaving the stock is what shows that the cure
    // was carried out.
    WaitUntil(
        "a herb to be taken", [&] { return Held("food_herb") < herbs; }, 3);
    order(Label("Eat", "进食").In(everybody), AttributeType::Hunger);
    order(Label("Sleep", "睡觉").In(everybody), AttributeType::Energy);
}

TEST_F(Interface, AColonistGoesWhereSentAlsoWhenToldDuringAPickUpOrCutShortBySleep) {
    const Vector3 clearing = Standing("pioneer_flag").Position() + Vector3{-4, 0, -15};
    Colonist& colonist = SelectColonist();
    const Character& character = *colonist.GetCharacter();
    // Arrival means within 1.5 units of the goal. The goals below are chosen far enough from where
    // he stands that he cannot pass without walking.
    const auto arrives = [&](Vector3 goal) {
        WaitUntil(
            "the colonist to arrive", [&] { return Distance(colonist.Position(), goal) < 1.5f; }, 20);
    };
    const Ref<Item> pile = Item::Create(ItemData::Get("wood"), clearing, 4);
    WaitFrames();
    ClickAt(pile->Position());
    // Waiting is the middle of the pick-up: he has reached the pile but not yet taken it. An order
    // given now has to cancel the taking.
    WaitUntil(
        "the pick-up", [&] { return character.IsWaiting(); }, 30);
    // 4 and 3 units off make 5 from the pile, well outside the arrival radius.
    const Vector3 elsewhere = clearing + Vector3{4, 0, 3};
    ClickAt(elsewhere);
    arrives(elsewhere);
    // The Ref is tested first because a pile that was picked up may no longer exist.
    EXPECT_TRUE(pile && pile->quantity == 4) << "the order came first";

    const Vector3 far = clearing + Vector3{-8, 0, 3};
    ClickAt(far);
    // The goal is 12 units from where he stands, so after half a second he is still on the way.
    Wait(0.5f);
    ColonistAttribute& needs = *colonist.GetAttributes();
    // Health this low sends him to sleep by himself, in the middle of the walk.
    needs.SetAttribute(AttributeType::Health, 10);
    WaitUntil(
        "sleep", [&] { return character.IsSleeping(); }, 3);
    Shot("asleep");
    // Full health wakes him. No new click follows, so he must take up the old order again to
    // arrive.
    needs.SetAttribute(AttributeType::Health, needs.GetAttributeMax(AttributeType::Health));
    arrives(far);
}

TEST_F(Interface, AnimalsRaidersAndVisitorsHaveAPanel) {
    const Vector3 spot = Standing("pioneer_flag").Position() + Vector3{-4, 0, -15};
    Press(Key::Space);
    // Takes any kind of data, because animals and raiders come from SpawnData and the merchant
    // from CraftData.
    const auto look_at = [&](auto* kind) {
        SceneObject& stranger = *MVObject::Create(kind, spot);
        WaitFrames(2);
        ClickAt(stranger.Position());
        WaitFor(Label::Exactly(kind->GetTitle()).In(*InfoPanel::Get()), 1);
        Wait(0.3f);
        EXPECT_FALSE(Sees({"Demolish", "拆除"}));
        Shot(kind->id);
        // The panel must close by itself when the one it describes is gone. It also clears the
        // spot for the next stranger, and the reference must not be used after this.
        stranger.Destroy();
        Wait(0.3f);
        EXPECT_FALSE(InfoPanel::Get()->IsVisible());
    };
    look_at(SpawnData::Get("gazelle"));
    look_at(SpawnData::Get("bandit"));
    look_at(CraftData::Get("merchant"));
}

TEST_F(Interface, AFlagCallsTheIdleTogether) {
    // The position is kept from Raise, since there are now two flags and Standing would return the
    // first it finds.
    const Vector3 flag = Raise("pioneer_flag", {-4, 0, -15}).Position();
    ClickAt(flag);
    Click({"Assemble colonists", "集结村民"});
    Shot("flag");
    // One colonist within 4 units is enough; the others may still be walking.
    WaitUntil("somebody to arrive", [&] { return FindNearest(Colonist::GetAll(), flag, 4) != nullptr; });
}

TEST_F(Interface, ASoldierIsHealedFromHisPanel) {
    const Vector3 post = Standing("pioneer_flag").Position() + Vector3{-4, 0, -15};
    const Soldier& soldier = *Soldier::Create(ItemData::Get("swordsman"), post, {});
    const Label heal = Label("Heal", "用药").In(*SoldierInfoPanel::Get());
    // A negative grant takes things away: 3 held and -3 granted leave none. With every medicine
    // gone, the button must be shown but refuse clicks.
    for (const ItemSet& held : Inventory::GetGlobal()->GetItems(GroupData::Get("medicine")))
        Grant(held.item->id, -held.quantity);
    WaitFrames();
    soldier.GetAttributes()->SetAttribute(AttributeType::Health, 40);
    ClickAt(soldier.Position());
    Wait(0.3f);
    EXPECT_TRUE(Sees(heal) && !CanClick(heal));

    Grant("remedy", 1);
    Shot("soldier");
    const HPBar* bar = soldier.Object().GetComponentInChildren<HPBar>();
    ASSERT_TRUE(bar);
    // A wounded soldier's bar has to be visible, and visibly short of full.
    EXPECT_GT(bar->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_LT(bar->fill->fill_amount, 0.9f);
    Click(heal);
    WaitUntil(
        "the remedy to be taken", [] { return Held("remedy") == 0; }, 3);
    // From 40, the remedy must bring more than 5 points; its leaving the stock alone would not
    // show that it worked.
    EXPECT_GT(soldier.GetAttributes()->GetAttributeValue(AttributeType::Health), 45);
}

}  // namespace
}  // namespace Marrowvale
