/*
 * Checks the slot widgets through simulated pointer input and direct calls. ShowSlots opens a
 * window of slots and notes its signals in heard as a word and a slot index; Heard hands that text
 * over and empties it, so the order of events can be compared as one string. The later tests show
 * kit widgets on their own, click or fill them, and read their parts.
 */
#include "core/data/attribute_data.h"
#include "core/data/item_data.h"
#include "core/ui/amount_slots.h"
#include "core/ui/bars.h"
#include "core/ui/item_slots.h"
#include "core/ui/small_widgets.h"
#include "core/ui/ui_slot_panel.h"
#include "platform/resource/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace Marrowvale {
namespace {

class SlotsTest : public UiFixture {
protected:
    /// A window of slots whose events are noted in `heard`.
    void ShowSlots(const std::string& list) {
        Show("{Window: {CanvasGroup: {}, UISlotPanel: {slots: List/*}, children: {List: " + list + "}}}");
        auto& window = The<UISlotPanel>("Window");
        window.Show(true);
        const auto note = [&](Signal<UISlot*>& signal, const std::string& word) {
            // Captures word by value, since the handler runs after note has returned.
            signal.Connect(&window,
                           [=, this](UISlot* slot) { heard += word + std::to_string(slot->index) + " "; });
        };
        note(window.onClickSlot, "click");
        note(window.onDoubleClickSlot, "double");
        note(window.onLongClickSlot, "long");
        note(window.onDragStart, "drag");
        window.onDragTo.Connect(&window,
                                [this](UISlot*, UISlot* to) { heard += "to" + std::to_string(to->index); });
        Step();
    }
    std::string Heard() { return std::exchange(heard, {}); }
    static ItemData* Good(std::size_t index) { return Resources::LoadAll<ItemData>().at(index); }

    std::string heard;
};

TEST_F(SlotsTest, PressesBecomeClicksDoubleClicksLongPressesAndDrags) {
    ShowSlots("{row: 200, children: {Slot: {extends: ui/kit/item_slot, count: 2}}}");
    Click(Middle("Slot0"));
    Click(Middle("Slot0"));
    // The pause lets the double click lapse, so the third click counts as a first one.
    RunFor(0.4f);
    Click(Middle("Slot0"));
    EXPECT_EQ(Heard(), "click0 click0 double0 click0 ");

    Press(Middle("Slot1"));
    RunFor(0.6f);
    // The long press has used up this press, so moving on to another slot starts no drag.
    MoveTo(Middle("Slot0"));
    Release();
    EXPECT_EQ(Heard(), "click1 long1 ");

    // Along the row a drop counts up to about 50 pixels from the middle of a slot: 49 still lands
    // on Slot1, 51 lands on nothing.
    for (const auto& [miss, wanted] : {std::pair{49.f, "click0 drag0 to1"}, {51.f, "click0 drag0 "}}) {
        RunFor(0.4f);
        Press(Middle("Slot0"));
        MoveTo(Middle("Slot1") + Vector2{miss, 0});
        Release();
        EXPECT_EQ(Heard(), wanted);
    }
}

TEST_F(SlotsTest, SwipeThatScrollsIsNoClick) {
    ShowSlots(
        "{extends: ui/kit/scroll, size: [200, 300], children: {Slot: {extends: ui/kit/item_slot, count: "
        "9}}}");
    Click(Middle("Slot1"));
    EXPECT_EQ(Heard(), "click1 ");

    const Vector2 start = Middle("Slot2");
    Press(start);
    MoveTo(start + Vector2{0, 100});
    // Long enough for a long press, which the scrolling has to rule out as well as the click.
    RunFor(0.6f);
    Release();
    EXPECT_GT(The<ScrollView>("List").Scrolled(), 0);
    EXPECT_EQ(Heard(), "");
}

TEST_F(SlotsTest, AmountPickerStepsByTensAndNeverLocksUp) {
    Show("{Picker: {extends: ui/kit/amount_picker}}");
    auto& picker = The<ShopItemQuantity>("Picker");
    picker.SetSlot(Good(0), 25);
    // Steps are 10, held between 1 and the 25 given: 1, 11, 21, 25, then 15, 5, 1.
    for (const auto& [button, wanted] :
         {std::pair{"More", 11}, {"More", 21}, {"More", 25}, {"Less", 15}, {"Less", 5}, {"Less", 1}}) {
        Click(Middle(button));
        EXPECT_EQ(picker.item_num, wanted);
    }
    // With a limit of 1 there is nowhere to step, so both buttons go off; the next SetSlot has to
    // bring them back and start again from 1.
    picker.SetSlot(Good(1), 1);
    Click(Middle("More"));
    ASSERT_FALSE(picker.add->IsInteractable() || picker.subtract->IsInteractable());

    picker.SetSlot(Good(0), 25);
    Click(Middle("More"));
    EXPECT_EQ(picker.item_num, 11);
}

TEST_F(SlotsTest, ShopSlotShowsOnlyWhatApplies) {
    Show("{Slot: {extends: ui/kit/shop_slot}}");
    auto& slot = The<ShopSlot>("Slot");
    slot.SetBuySlot(Good(0), 7, 1);
    EXPECT_TRUE(slot.cost->IsEnabled() && !slot.quantity->IsEnabled());
    slot.SetSellSlot(Good(0), 7, 2, false);
    EXPECT_TRUE(!slot.cost->IsEnabled() && slot.quantity->IsEnabled());
    slot.SelectSlot();
    // No item clears the slot whatever the quantity, and takes the selection with it.
    slot.SetBuySlot(nullptr, 0, 5);
    EXPECT_FALSE(slot.IsSelected() || slot.cost->IsEnabled() || slot.quantity->IsEnabled());
}

TEST_F(SlotsTest, AttributeBarRoundsHalfToEven) {
    AttributeData::Load(std::string(Resources::kDefinitionFolder));
    Show("{Need: {extends: ui/kit/attribute_bar}}");
    auto& bar = The<AttributeUI>("Need");
    // Rounding half up would show 3 here; rounding half down would show 3 for the 3.5 below.
    bar.SetAttribute(AttributeType::Hunger, 2.5f, 100);
    EXPECT_EQ(bar.value_text->GetText(), "2 / 100");
    bar.SetAttribute(AttributeType::Hunger, 3.5f, 100);
    EXPECT_EQ(bar.value_text->GetText(), "4 / 100");
}

TEST_F(SlotsTest, ClickedTabTakesOverFromItsOwnSetOnly) {
    Show(R"({Tabs: {row: 8, children: {
        All: {extends: ui/kit/filter_tab, with: {tabs: a, first: true}},
        Food: {extends: ui/kit/filter_tab, with: {tabs: a, group: food}},
        Other: {extends: ui/kit/filter_tab, with: {tabs: b, first: true}}}}})");
    Click(Middle("Food"));
    EXPECT_EQ(TabFilter::GetGroupSeleted("a"), The<TabFilter>("Food").filter_group);
    EXPECT_FALSE(The<TabFilter>("All").IsSelected());
    // Sets are kept apart by their tabs name, so the click in a does not reach b.
    EXPECT_TRUE(The<TabFilter>("Other").IsSelected());
}

}  // namespace
}  // namespace Marrowvale
