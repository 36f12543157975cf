/*
 * Calls idle colonists to a rally flag. The Interactable found on creation is the target they walk
 * to, so a flag without one moves nobody, though the message still appears.
 */
#include "world/areas/pioneer_flag.h"

#include "core/ui/message_panel.h"
#include "platform/base/language.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

PioneerFlag* PioneerFlag::GetMain() {
    constexpr float kAnywhere = 9999;
    return GetNearest({}, kAnywhere);
}

void PioneerFlag::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("range", range);
    fields.Check(range >= 0, "range", "a range of 0 or more");
}

void PioneerFlag::OnCreate() {
    interactable = GetComponent<Interactable>();
}

void PioneerFlag::AssembleColonists() {
    for (const Colonist* colonist : Colonist::GetAll()) {
        // The edge counts as within earshot: with a range of 100, a colonist at exactly 100 comes
        // and one at 100.5 stays.
        const bool in_earshot = Distance(colonist->Position(), Position()) <= static_cast<float>(range);
        if (interactable && in_earshot && colonist->IsIdle())
            colonist->GetCharacter()->MoveToTarget(interactable, false);
    }
    if (MessagePanel* log = MessagePanel::Get())
        log->SetMessageData(Localize("Rally at the flag!", "集结"), MessageType::None);
}

}  // namespace Marrowvale
