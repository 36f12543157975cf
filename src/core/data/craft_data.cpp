/*
 * Reads the fields that all craftables share and answers whether one can be made now. Cost and
 * prerequisites are judged separately: HasCraftCost asks the global inventory, while
 * HasRequirements and GetUnmetRequirements both rely on IsMet. That function chooses its test by
 * the prerequisite's class and looks at the buildings, the completed techs or the save.
 */
#include "core/data/craft_data.h"

#include "army/battle/soldier_item_data.h"
#include "core/data/tech_data.h"
#include "core/save/save_data.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/ui/sprite.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

namespace {

/// Prerequisites of a kind that is not named here are always met.
bool IsMet(const CraftData* prerequisite, int count) {
    // Buildings are the one kind for which `count` matters; a tech or a recruited soldier type is
    // either there or not.
    if (const auto* building = dynamic_cast<const ConstructionData*>(prerequisite))
        return Construction::CountConstructions(building) >= count;
    if (const auto* tech = dynamic_cast<const TechData*>(prerequisite))
        return TechManager::IsTechCompleted(tech);
    // Set by the first recruit of that type.
    if (dynamic_cast<const SoldierItemData*>(prerequisite))
        return SaveData::Get()->GetCustomInt(prerequisite->id) != 0;
    return true;
}

/// A prerequisite listed twice is needed twice.
bool IsMet(const CraftData* prerequisite, const std::vector<CraftData*>& listed) {
    // For a list of farm, farm, mill, the farm is tested with a count of 2, so a single farm does
    // not meet it.
    return IsMet(prerequisite, static_cast<int>(std::ranges::count(listed, prerequisite)));
}

}  // namespace

void CraftData::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields.Text("title", title, optionTitle);
    fields("icon", icon);
    fields("sort_order", sort_order);
    fields.Text("desc", desc, optionDesc);
    fields("template", object_template);
    fields("craftable", craftable);
    fields("craft_items", craft_items);
    fields("craft_items_groups", craft_items_groups);
    fields("craft_requirements", craft_requirements);
    fields("craft_duration", craft_duration);
    fields.Check(craft_duration >= 0, "craft_duration", "a duration of 0 or more");
    fields("groups", groups);
    // HasGroup by id reads through the pointers in this list, which a null entry would break.
    fields.Check(std::ranges::count(groups, nullptr) == 0, "groups", "a list of groups");
}

bool CraftData::HasGroup(std::string_view group_id) const {
    return std::ranges::find(groups, group_id, &GroupData::id) != groups.end();
}

CraftCostData CraftData::GetCraftCost() const {
    CraftCostData cost;
    cost.items.AddAll(craft_items);
    cost.fillers.AddAll(craft_items_groups);
    // Each listing adds 1, which gives the same count that IsMet asks for.
    for (CraftData* requirement : craft_requirements) cost.requirements.Add(requirement, 1);
    return cost;
}

bool CraftData::HasCraftCost() const {
    const Inventory* stock = Inventory::GetGlobal();
    // Without a global inventory the answer is false, even for something that costs nothing.
    return stock && stock->HasCraftCost(this);
}

std::vector<const CraftData*> CraftData::GetUnmetRequirements() const {
    std::vector<const CraftData*> unmet;
    for (const CraftData* prerequisite : craft_requirements) {
        // The search through `unmet` comes first, so a repeated prerequisite already reported is
        // neither tested nor added again.
        if (std::ranges::find(unmet, prerequisite) == unmet.end() && !IsMet(prerequisite, craft_requirements))
            unmet.push_back(prerequisite);
    }
    return unmet;
}

bool CraftData::HasRequirements() const {
    const auto met = [this](const CraftData* prerequisite) {
        return IsMet(prerequisite, craft_requirements);
    };
    if (!std::ranges::all_of(craft_requirements, met)) return false;
    const auto* building = dynamic_cast<const ConstructionData*>(this);
    // A building at its limit fails here although GetUnmetRequirements may return an empty list.
    return !building || !Construction::IsAtLimit(*building);
}

}  // namespace Marrowvale
