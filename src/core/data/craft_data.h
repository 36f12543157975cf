#pragma once

#include "core/data/group_data.h"
#include "core/data/sets.h"

namespace Marrowvale {

class CraftData;
class Template;

/// What a craftable costs in all.
struct CraftCostData {
    Tally<ItemData> items;
    Tally<GroupData> fillers;  // any items of the group will do
    Tally<CraftData> requirements;
};

/// Anything that can be made, built, recruited, bought or researched.
class CraftData : public Catalogued<CraftData, MVData> {
public:
    static constexpr bool kSorted = true;

    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }
    const std::string& GetTitle() const { return Localized(title, optionTitle); }
    const std::string& GetDesc() const { return Localized(desc, optionDesc); }

    /// Everything belongs to the null group.
    bool HasGroup(const GroupData* group) const {
        return !group || std::ranges::find(groups, group) != groups.end();
    }
    bool HasGroup(std::string_view group_id) const;

    CraftCostData GetCraftCost() const;
    /// The colony's stock covers the cost.
    bool HasCraftCost() const;
    /// Every prerequisite is met, and a building is still under its limit.
    bool HasRequirements() const;
    /// The prerequisites not met yet, each once, in the order listed.
    std::vector<const CraftData*> GetUnmetRequirements() const;

    static inline std::vector<CraftData*>& clist = GetAll();

    std::string id;
    std::string title;
    std::vector<std::string> optionTitle;
    Sprite* icon = nullptr;
    int sort_order = 0;
    std::string desc;
    std::vector<std::string> optionDesc;
    Template* object_template = nullptr;  // "template" in content
    bool craftable = true;
    std::vector<ItemSet> craft_items;
    std::vector<GroupSet> craft_items_groups;
    std::vector<CraftData*> craft_requirements;  // one listed twice is needed twice
    float craft_duration = 1;                    // game hours
    std::vector<GroupData*> groups;

protected:
    CraftData() = default;
};

}  // namespace Marrowvale
