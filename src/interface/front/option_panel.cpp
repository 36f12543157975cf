/*
 * Closes every panel of the family, then opens the one asked for unless it was the open one.
 */
#include "interface/front/option_panel.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void OptionPanel::HideAll() {
    for (OptionPanel* panel : GetAll()) panel->Hide(false);
}

void OptionPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Operation("OnOption", this, &OptionPanel::OnOption);
}

void OptionPanel::OnOption() {
    // HideAll hides this panel too, so its state has to be read first.
    const bool was_visible = visible;
    HideAll();
    if (!was_visible) Show(false);
}

}  // namespace Marrowvale
