#pragma once

#include "core/ui/craft_slot.h"

namespace Marrowvale {

class TechData;

/// A technology in the research window.
class TechSlot final : public CraftSlot {
public:
    void Describe(Fields& fields) override;

    using CraftSlot::SetSlot;
    void SetSlot(TechData* shown);
    void SetHighlight(bool on);
    /// Veils the share that is still to be researched.
    void SetProgress(float value);
    void HideProgress();
    void SetLocked(bool locked) { SetValid(!locked); }
    void SetCompleted(bool on);
    TechData* GetTech() const { return tech; }

    // Each may be left out.
    Ref<Image> unclock;  // shown while it is not highlighted
    Ref<Image> progress;
    Ref<Image> completed;

private:
    TechData* tech = nullptr;
};

/// Keeps the `TechSlot` of its object in step with the research on one technology.
class TechSlotButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTech(TechData* shown);
    TechSlot* GetSlot() const { return GetComponent<TechSlot>(); }

    TechData* tech = nullptr;
    Signal<TechSlot*> onClick;

private:
    void OnCreate() override;
    void OnStart() override { SetTech(tech); }
    void OnUpdate() override;

    Ref<TechSlot> slot;
};

}  // namespace Marrowvale
