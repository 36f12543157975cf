/*
 * Draws a technology's slot and keeps it up to date. `TechSlotButton` asks `TechManager` for the
 * state at each update and passes it to the `TechSlot` on its object, which only switches images.
 * Clicks go the other way, from the slot through the button to its listeners.
 */
#include "interface/trade/tech_slot.h"

#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

void TechSlot::Describe(Fields& fields) {
    CraftSlot::Describe(fields);
    fields("unclock", unclock);
    fields("progress", progress);
    fields("completed", completed);
}

void TechSlot::SetSlot(TechData* shown) {
    tech = shown;
    // Picks the inherited overload with a count; the marks of the former technology are then
    // cleared until the next update.
    SetSlot(shown, 0);
    HideProgress();
    SetCompleted(false);
}

void TechSlot::SetHighlight(bool on) {
    CraftSlot::SetHighlight(on);
    if (unclock) unclock->SetEnabled(!on);
}

void TechSlot::SetProgress(float value) {
    if (!progress) return;
    progress->SetEnabled(true);
    // The image covers what remains: at 0.3 it fills 0.7.
    progress->fill_amount = 1 - Clamp01(value);
}

void TechSlot::HideProgress() {
    if (progress) progress->SetEnabled(false);
}

void TechSlot::SetCompleted(bool on) {
    if (completed) completed->SetEnabled(on);
}

void TechSlotButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tech", tech);
    fields.Check(GetSlot() != nullptr, "tech", "a TechSlot on the same object");
}

void TechSlotButton::OnCreate() {
    slot = GetSlot();
    slot->onClick.Connect(this, [this] {
        if (tech) onClick.Emit(slot);
    });
}

void TechSlotButton::SetTech(TechData* shown) {
    tech = shown;
    // Looks the slot up instead of using `slot`, so it also works before `OnCreate`.
    if (tech) GetSlot()->SetSlot(tech);
}

void TechSlotButton::OnUpdate() {
    if (!tech) return;
    slot->SetCompleted(TechManager::IsTechCompleted(tech));
    // Research that has begun stays unlocked even if its requirements are not met now.
    slot->SetLocked(!TechManager::HasTechRequirements(tech) && !TechManager::IsTechStarted(tech));
    if (TechManager::IsTechResearch(tech)) {
        slot->SetProgress(TechManager::GetTechProgressPercent(tech));
    } else {
        slot->HideProgress();
    }
}

}  // namespace Marrowvale
