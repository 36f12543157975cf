/*
 * Adds each frame's game hours to every started technology and completes those that reach their
 * craft_duration. The save keeps hours in progress and finished technologies apart, and
 * CompleteTech moves an entry from the first to the second before it gives rewards and raises
 * OnTechComplete. Bonuses are summed over the finished ones through a cached list of definitions.
 * Starting research neither checks nor takes the cost.
 */
#include "world/research/tech_manager.h"

#include "core/data/custom_datas.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "platform/resource/fields.h"
#include "units/colonists/colonist.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

namespace {

constexpr float kShortestResearch = 0.0001f;
constexpr float kJoyOfBasicTech = 6;
constexpr float kJoyOfOtherTech = 9;
constexpr float kJoyOfLiterature = 20;

void CheerColonists(const TechData& tech) {
    // Only the first group decides, so a technology that lists tech_basic later counts as other.
    const bool basic = !tech.groups.empty() && tech.groups.front()->id == "tech_basic";
    // Folk literature gives its 20 on top: 26 if it is basic, 29 if not.
    const float joy = (basic ? kJoyOfBasicTech : kJoyOfOtherTech) +
                      (tech.id == CustomDatas::TECH_FOLK_LITERATURE ? kJoyOfLiterature : 0);
    Colonist::CheerAll(joy);
}

}  // namespace

void TechManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("OnTechComplete", OnTechComplete);
}

bool TechManager::IsTechCompleted(const TechData* tech) {
    return SaveData::Get()->IsTechCompleted(tech->id);
}

bool TechManager::IsTechResearch(const TechData* tech) {
    return SaveData::Get()->HasTechProgress(tech->id);
}

float TechManager::GetTechProgress(const TechData* tech) {
    return SaveData::Get()->GetTechProgress(tech->id);
}

float TechManager::GetTechProgressPercent(const TechData* tech) {
    // 3 hours of 12 give 0.25. A duration of zero gives 0 instead of a division by zero.
    return tech->craft_duration > kShortestResearch ? GetTechProgress(tech) / tech->craft_duration : 0;
}

int TechManager::CountTechs(const GroupData* group) {
    return static_cast<int>(std::ranges::count_if(TechData::tlist, [group](const TechData* tech) {
        return tech->HasGroup(group) && IsTechCompleted(tech);
    }));
}

void TechManager::PayTechCost(const TechData* tech) {
    Inventory::GetGlobal()->PayCraftCost(tech);
}

void TechManager::StartTechResearch(const TechData* tech) {
    // A second start must not set the hours already gained back to 0.
    if (!IsTechStarted(tech)) SaveData::Get()->SetTechProgress(tech->id, 0);
}

void TechManager::CancelTechResearch(const TechData* tech) {
    if (!IsTechCompleted(tech)) SaveData::Get()->RemoveTechProgress(tech->id);
}

void TechManager::OnUpdate() {
    if (TheGame::Get()->IsPaused()) return;
    // Completing a technology removes its entry from tech_progress during this loop, so the loop
    // depends on Keys() being unaffected by that.
    for (const std::string& id : SaveData::Get()->tech_progress.Keys()) {
        // An id without a definition is skipped and keeps its entry in the save.
        if (TechData* tech = TechData::Get(id)) AddTechProgress(tech, 1);
    }
}

void TechManager::AddTechProgress(TechData* tech, float speed) {
    SaveData::Get()->AddTechProgress(tech->id, TheGame::Get()->GetFrameHours() * speed);
    if (GetTechProgress(tech) >= tech->craft_duration) CompleteTech(tech);
}

void TechManager::CompleteTech(TechData* tech) {
    // Keeps the joy, the gold and the signal from being given twice.
    if (IsTechCompleted(tech)) return;
    SaveData& save = *SaveData::Get();
    save.RemoveTechProgress(tech->id);
    save.CompleteTech(tech->id, 1);
    CheerColonists(*tech);
    if (tech->id == CustomDatas::TECH_MATHEMATICAL_STATISTIC)
        save.GetGlobalInventory().AddItem(CustomDatas::ITEM_GOLD,
                                          CustomDatas::TECH_MATHEMATICAL_STATISTIC_COMPLETED_GOLD_NUM);
    // Comes last, so listeners already find the technology completed in the save.
    OnTechComplete.Emit(tech);
}

float TechManager::GetTechBonus(BonusType type, const Selectable* receiver, const Interactable* target,
                                const CraftData* itarget) const {
    float sum = 0;
    for (const TechData* tech : Known()) {
        if (tech->effect != type || !tech->CanReceive(receiver)) continue;
        // With no target given, every technology passes. With both kinds given, a match on either
        // is enough, and the value is still added once.
        const bool on_target = (!target && !itarget) ||
                               (target && tech->CanTarget(target->GetSelectable())) ||
                               tech->CanTarget(itarget);
        if (on_target) sum += tech->value;
    }
    return sum;
}

const std::vector<const TechData*>& TechManager::Known() const {
    const auto& completed = SaveData::Get()->tech_completed;
    // Stores the new count and compares the old one: going from 3 to 4 rebuilds the list. The
    // count of ids is kept because `known` can be shorter, as ids without a definition are left
    // out. A swap that kept the count the same would go unnoticed.
    if (std::exchange(known_ids, completed.size()) != completed.size()) {
        known.clear();
        for (const auto& [id, level] : completed) {
            if (const TechData* tech = TechData::Get(id)) known.push_back(tech);
        }
    }
    return known;
}

}  // namespace Marrowvale
