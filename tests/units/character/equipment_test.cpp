/*
 * Checks what a unit wears, which models it shows, and how both survive a save. Items go through
 * the bag into a slot and back, while the model in the hand also depends on the tool that the
 * current work asks for. Models and the carried load are brought up to date in a frame, so the
 * helpers step before they look.
 */
#include "platform/anim/animator.h"
#include "support/unit_fixture.h"
#include "units/character/character_equip.h"

namespace Marrowvale {
namespace {

class EquipmentTest : public UnitFixture {
protected:
    // The item goes into the bag first, because equipping takes it from there.
    void Equip(std::string_view id, int held = 1) {
        bag.AddItem(ItemData::Get(id), held);
        equip.EquipItem(ItemEquipData::Get(id));
    }
    std::string InHand() {
        Step();
        const EquipItem* model = equip.GetEquipItemObject(EquipSlot::Hand);
        return model ? model->data->id : "";
    }

    Character& unit = Hire();
    CharacterEquip& equip = *unit.GetEquip();
    Inventory& bag = *unit.GetInventory();
};

TEST_F(EquipmentTest, SwapsWithinASlotTakesAmmunitionByTheStackAndIsSaved) {
    Equip("spear");
    Equip("iron_axe");
    Equip("arrow", 5);
    // The spear is back in the bag, pushed out by the axe. The arrows fill a stack of 2 and leave
    // 5 - 2 = 3.
    EXPECT_EQ(bag.GetItems(),
              (std::vector<ItemSet>{{ItemData::Get("spear"), 1}, {ItemData::Get("arrow"), 3}}));
    equip.UnequipItem(EquipSlot::Ammo);
    EXPECT_EQ(bag.CountItem(ItemData::Get("arrow")), 5);

    SaveAndLoad();
    const Character& loaded = *Character::GetAll()[0];
    // The axe's bonus targets `timber`, a group that wood belongs to and stone does not.
    EXPECT_EQ(loaded.GetBonusValue(BonusType::GatherSpeed, nullptr, ItemData::Get("wood")), 0.5f);
    EXPECT_EQ(loaded.GetBonusValue(BonusType::GatherSpeed, nullptr, ItemData::Get("stone")), 0);
}

TEST_F(EquipmentTest, TheToolForTheWorkTakesTheHand) {
    EXPECT_EQ(InHand(), "");
    Equip("spear");
    EXPECT_EQ(InHand(), "spear");
    // The colonist has no axe in its bag. The model comes from its `default_items` and covers the
    // spear, which stays equipped.
    unit.ShowTool(GroupData::Get("tool_axe"));
    EXPECT_EQ(InHand(), "axe");
    Equip("iron_axe");
    Equip("boots");
    // An equipped tool of the right group goes before the default one.
    EXPECT_EQ(InHand(), "iron_axe");

    unit.HideTools();
    for (const EquipSlot slot : {EquipSlot::Hand, EquipSlot::Feet}) equip.UnequipItem(slot);
    Step();
    EXPECT_EQ(unit.Object().ChildCount(), 1) << "only the load is left, and neither boot";
}

TEST_F(EquipmentTest, ALoadShowsUnlessTheHandsAreBusy) {
    // The load's model and the animator's flag have to agree in each state.
    const auto carries = [&] {
        Step();
        const bool shown = unit.Object().FindChild("Load")->IsActive();
        EXPECT_EQ(unit.GetComponent<Animator>()->GetBool("carry"), shown);
        return shown;
    };
    EXPECT_FALSE(carries());
    bag.AddItem(ItemData::Get("wood"), 1);
    EXPECT_TRUE(carries());
    unit.Order(Action("doze"), nullptr);
    EXPECT_FALSE(carries());
    unit.OrderMoveTo({5, 0, 0});
    EXPECT_TRUE(carries());
}

TEST_F(EquipmentTest, StartingItemsAreEquippedOnlyOnce) {
    for (const bool is_new : {true, false}) {
        SceneObject& guard = Spawn(R"(
UniqueID: {uid: guard}
Character: {}
Inventory: {global: false, starting_items: {spear: 1}}
CharacterEquip: {starting_items: [spear, bow]})");
        Step();
        auto& gear = *guard.GetComponent<CharacterEquip>();
        // The bow is listed but not in the inventory, so only the spear is put on. The second
        // guard has the same uid and finds the state of the first, with the hand already emptied,
        // so nothing is handed out again.
        EXPECT_EQ(gear.GetEquippedItems().size(), is_new ? 1 : 0);
        gear.UnequipItem(EquipSlot::Hand);
        guard.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Marrowvale
