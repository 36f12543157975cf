/*
 * Opens the gift panel in a small game and checks which items fill its slots, in what order and
 * with what quantity.
 */
#include "interface/army/gift_slots.h"

#include "core/data/item_data.h"
#include "core/ui/item_slots.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"

namespace Marrowvale {
namespace {

using MapGiftPanelTest = GameFixture;

TEST_F(MapGiftPanelTest, ListsEveryGiftHeldOrNot) {
    // Wood is outside the gift group and must not appear, so two of the three slots are used.
    StartGame(R"(
GroupData: {resource_gift: {}}
ItemData: {wood: {}, silk: {groups: [resource_gift], sort_order: 1}, pearl: {groups: [resource_gift], sort_order: 2}})",
              R"(Screen:
  Canvas: {}
  children:
    Gifts:
      CanvasGroup: {}
      MapGiftPanel: {GiftItems: .}
      children: {Slot: {extends: ui/kit/item_slot, count: 3}})");
    // Only pearls are held. Silk is still listed, and comes first by its sort_order of 1, which
    // puts the 4 pearls in the second slot.
    Saved().GetGlobalInventory().AddItem("pearl", 4);
    MapGiftPanel::Get()->Show(true);
    Step();
    const auto shown = MapGiftPanel::Get()->Object().GetComponentsInChildren<ItemSlot>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetItem()->id, "silk");
    EXPECT_EQ(shown[1]->quantity->GetText(), "4");
}

}  // namespace
}  // namespace Marrowvale
