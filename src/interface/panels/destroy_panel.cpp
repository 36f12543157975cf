/*
 * Asks the player to confirm, then demolishes an object or calls off a site. Both ways of asking
 * pass through Ask, which overwrites both targets so that a question left over from before cannot
 * be confirmed along with the new one. OnUpdate closes the window once its target is gone or the
 * site is no longer under construction.
 */
#include "interface/panels/destroy_panel.h"

#include "core/ui/select_panel.h"
#include "platform/resource/fields.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

void DestroyPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("demolish_question", demolish_question);
    fields.Required("cancel_question", cancel_question);
    fields.Operation("ConfirmDestroy", this, &DestroyPanel::ConfirmDestroy);
}

void DestroyPanel::ShowDestroy(Construction* site) {
    if (site) Ask(nullptr, site);
}

void DestroyPanel::ShowDestroy(Selectable* object) {
    if (object) Ask(object, nullptr);
}

void DestroyPanel::ConfirmDestroy() {
    if (target) target->Kill(0, true);
    // Tested again at the click, so that a site completed in the meantime is not cancelled.
    if (ctarget && ctarget->IsConstructing()) ctarget->CancelConstruct();
    target = nullptr;
    ctarget = nullptr;
    Hide(false);
}

void DestroyPanel::OnStart() {
    SelectPanel::onAskDestroy.Connect(this, [this](Selectable* object) { ShowDestroy(object); });
}

void DestroyPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (visible && !target && !(ctarget && ctarget->IsConstructing())) Hide(false);
}

void DestroyPanel::Ask(Selectable* object, Construction* site) {
    target = object;
    ctarget = site;
    demolish_question->SetActive(object != nullptr);
    cancel_question->SetActive(site != nullptr);
    Show(false);
}

}  // namespace Marrowvale
