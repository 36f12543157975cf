#include "army/soldiers/soldier.h"
#include "army/soldiers/soldier_attribute.h"
#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "interface/panels/bag_panels.h"
#include "interface/panels/person_panels.h"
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
    return Label::Icon("items/" + item).In(*BagPanel::Get()->Object().FindChild(shelf));
}

TEST_F(Interface, AColonistIsEquippedAndFed) {
    const ColonistPanel& panel = *ColonistPanel::Get();
    Grant("scimitar", 1);
    Grant("helmet", 1);
    Colonist& colonist = SelectColonist();
    ColonistAttribute& needs = *colonist.GetAttributes();
    const CharacterEquip& gear = *colonist.GetCharacter()->GetEquip();

    needs.SetAttribute(AttributeType::Thirst, 50);
    Click(Label("Drink", "饮水").In(panel));
    WaitUntil(
        "a drink", [&] { return needs.GetAttributeValue(AttributeType::Thirst) > 55; }, 3);

    TheGame::Get()->SetGameSpeedMultiplier(0);
    needs.SetAttribute(AttributeType::Hunger, 45);
    needs.SetAttribute(AttributeType::Energy, 10);
    colonist.GetInventory()->AddItem(ItemData::Get("reed"), 6);
    Click(Label("Bag", "背包").In(panel));
    const int bread = Held("food_bread");
    Click(InBag("Stock", "food_bread"));
    EXPECT_EQ(Held("food_bread"), bread - 1);
    EXPECT_GT(needs.GetAttributeValue(AttributeType::Hunger), 45);
    Click(InBag("Stock", "scimitar"));
    Wait(0.4f);
    Click(InBag("Stock", "helmet"));
    EXPECT_TRUE(gear.HasEquippedItem(ItemData::Get("scimitar")) &&
                gear.HasEquippedItem(ItemData::Get("helmet")));
    Click(Label("Skills", "技能").In(panel));
    Click(Label("Unload", "卸货").In(panel));
    Wait(0.3f);
    Shot("colonist");
    Click(InBag("Worn", "scimitar"));
    EXPECT_EQ(Held("scimitar"), 1);

    const std::size_t piles = Item::GetAll().size();
    Click(Label::Icon("items/reed").In(*BagPanel2::Get()));
    Click(InBag("Stock", "scimitar"), MouseButton::Right);
    Tap({"Drop on the ground instead", "改为丢到地上"});
    Tap(InBag("Stock", "food_bread"));
    EXPECT_EQ(Item::GetAll().size(), piles + 3);
    EXPECT_EQ(Held("food_bread") + Held("scimitar"), 0);

    Close(panel);
    EXPECT_FALSE(BagPanel::Get()->IsVisible() || BagPanel2::Get()->IsVisible() ||
                 LevelsPanel::Get()->IsVisible());
}

TEST_F(Interface, AFlagCallsTheIdleTogether) {
    const Vector3 flag = Raise("pioneer_flag", {-4, 0, -15}).Position();
    ClickAt(flag);
    Click({"Assemble colonists", "集结村民"});
    Shot("flag");
    WaitUntil("somebody to arrive", [&] { return FindNearest(Colonist::GetAll(), flag, 4) != nullptr; });
}

TEST_F(Interface, ASoldierIsHealedFromHisPanel) {
    const Vector3 post = Standing("pioneer_flag").Position() + Vector3{-4, 0, -15};
    const Soldier& soldier = *Soldier::Create(ItemData::Get("swordsman"), post, {});
    const Label heal = Label("Heal", "用药").In(*SoldierInfoPanel::Get());
    for (const ItemSet& held : Inventory::GetGlobal()->GetItems(GroupData::Get("medicine")))
        Grant(held.item->id, -held.quantity);
    WaitFrames();
    soldier.GetAttributes()->SetAttribute(AttributeType::Health, 40);
    ClickAt(soldier.Position());
    Wait(0.3f);
    EXPECT_TRUE(Sees(heal) && !CanClick(heal));

    Grant("remedy", 1);
    Shot("soldier");
    Click(heal);
    WaitUntil(
        "the remedy to be taken", [] { return Held("remedy") == 0; }, 3);
    EXPECT_GT(soldier.GetAttributes()->GetAttributeValue(AttributeType::Health), 45);
}

}  // namespace
}  // namespace Marrowvale
