#pragma once

#include "core/data/tech_data.h"
#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Interactable;
class Selectable;

/// Advances every started research with game time, and sums the bonuses of what is known.
/// Progress and results live in the saved game.
class TechManager : public Component, public Singleton<TechManager> {
public:
    void Describe(Fields& fields) override;

    static bool IsTechCompleted(const TechData* tech);
    static bool IsTechResearch(const TechData* tech);
    static bool IsTechStarted(const TechData* tech) { return IsTechCompleted(tech) || IsTechResearch(tech); }
    /// In game hours.
    static float GetTechProgress(const TechData* tech);
    /// From 0 to 1.
    static float GetTechProgressPercent(const TechData* tech);
    /// The completed ones of the group; of all for the null group.
    static int CountTechs(const GroupData* group);

    static bool HasTechRequirements(const TechData* tech) { return tech->HasRequirements(); }
    static bool HasTechCost(const TechData* tech) { return tech->HasCraftCost(); }
    static bool CanBeResearched(const TechData* tech) {
        return HasTechRequirements(tech) && HasTechCost(tech);
    }
    static void PayTechCost(const TechData* tech);

    /// Pay first.
    static void StartTechResearch(const TechData* tech);
    /// The hours are lost, and nothing is refunded.
    static void CancelTechResearch(const TechData* tech);
    /// This frame's share, at `speed`.
    void AddTechProgress(TechData* tech, float speed);
    void CompleteTech(TechData* tech);

    /// What is left out does not narrow the sum: no receiver, or neither kind of target.
    float GetTechBonus(BonusType type, const Selectable* receiver = nullptr,
                       const Interactable* target = nullptr, const CraftData* itarget = nullptr) const;
    int GetTechBonusInt(BonusType type, const Selectable* receiver = nullptr,
                        const Interactable* target = nullptr, const CraftData* itarget = nullptr) const {
        return RoundToInt(GetTechBonus(type, receiver, target, itarget));
    }

    Signal<TechData*> OnTechComplete;

private:
    void OnUpdate() override;

    const std::vector<const TechData*>& Known() const;

    // The definitions behind the save's list, which only ever grows. Every unit asks for its bonuses often.
    mutable std::vector<const TechData*> known;
    mutable std::size_t known_ids = 0;
};

}  // namespace Marrowvale
