/*
 * Turns the id and number typed into the two fields into a change of the global stock, once the
 * confirm button is clicked.
 */
#include "interface/front/cheat_panel.h"

#include "core/data/item_data.h"
#include "core/ui/the_ui.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

void CheatPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("inputId", inputId);
    fields.Required("inputNum", inputNum);
    fields.Required("confirmBtn", confirmBtn);
}

void CheatPanel::Show(bool instant) {
    UIPanel::Show(instant);
    TheUI::NoteOpened(BottomBar::Cheat);
}

void CheatPanel::OnClickConfirm() {
    const ItemData* item = ItemData::Get(inputId->GetText());
    // The stock is looked up afresh at each click, so a click while there is none changes nothing.
    Inventory* stock = Inventory::GetGlobal();
    const std::optional<int> count = inputNum->GetNumber();
    // A count of 0 is still a count here: the optional is tested, not its number.
    if (item && stock && count) stock->AddItem(item, *count);
}

void CheatPanel::OnCreate() {
    UIPanel::OnCreate();
    confirmBtn->onClick.Connect(this, &CheatPanel::OnClickConfirm);
}

}  // namespace Marrowvale
