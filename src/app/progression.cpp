/*
 * Works out by repetition what a city can get. The constructor seeds reached, offered and ores,
 * mainly by walking the colony scene's blueprint, then goes over the offers until a pass adds
 * nothing. Gain and Survey call each other: a newly gained building has its own blueprint
 * surveyed, which may bring more gains, more offers or the mine that opens the ores. Survey finds
 * components and fields by their names as strings, so one it does not find adds nothing.
 */
#include "app/progression.h"

#include <algorithm>
#include <utility>

#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/group_data.h"
#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "world/nature/biome_data.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kResearchWindow = "ui/trade/research";
constexpr std::string_view kRareStudies = "tech_rare";

/// Null when the component or its field is missing or dropped.
const Node* FieldOf(const Node& object, std::string_view component, std::string_view field) {
    const Node* fields = object.Find(component);
    const Node* value = fields && fields->IsMap() ? fields->Find(field) : nullptr;
    return value && !value->IsNone() ? value : nullptr;
}

/// What a field names: by itself, as a list, or as the keys of a map.
std::vector<std::string> NamesIn(const Node* field) {
    if (!field) return {};
    if (field->IsScalar()) return {field->AsString()};
    std::vector<std::string> names;
    // For a map only the keys count: wood mapped to 5 and stone to 2 gives wood and stone.
    for (const Node& entry : field->IsMap() ? field->AsMap() : field->AsList())
        names.push_back(field->IsMap() ? entry.Key() : entry.AsString());
    return names;
}

// One name can stand for several definitions; the cast keeps those that are a T and silently drops
// the rest. Duplicates stay in.
template <class T = CraftData>
std::vector<const T*> DefinitionsIn(const Node* field) {
    std::vector<const T*> found;
    for (const std::string& name : NamesIn(field)) {
        for (const Definition* definition : Resources::DefinitionsNamed(name)) {
            if (const auto* match = dynamic_cast<const T*>(definition)) found.push_back(match);
        }
    }
    return found;
}

bool Has(const Node& object, std::string_view component) {
    const Node* fields = object.Find(component);
    return fields && !fields->IsNone();
}

bool IsDeposit(const Node& object) {
    return std::ranges::count(NamesIn(FieldOf(object, "Selectable", "groups")), "deposit") > 0;
}

}  // namespace

Progression::Progression(const CityData& city) {
    Survey(Template::Get("scenes/" + city.ColonySceneName).Blueprint());
    for (const ConstructionData* building : Resources::LoadAll<ConstructionData>()) {
        if (building->craftable) offered.push_back(building);
    }
    const Node& research = Template::Get(kResearchWindow).Blueprint();
    const auto candidates = DefinitionsIn<TechData>(FieldOf(research, "TechPanel", "random_techs"));
    for (const TechData* tech : Resources::LoadAll<TechData>()) {
        if (!tech->HasGroup(kRareStudies) || std::ranges::count(candidates, tech)) offered.push_back(tech);
    }
    // The other cities' markets sell what a raid would take.
    for (const CityData* other : Resources::LoadAll<CityData>()) {
        // Compares addresses, so the city passed in has to be the very object that LoadAll yields;
        // a copy would have its own loot counted as another market's wares.
        if (other == &city) continue;
        for (const ItemSet& ware : other->loot_items) Gain(ware.item);
    }

    // With 12 things at the start and 3 gained in the first pass, the sizes compared are 0 and 12,
    // then 12 and 15, then 15 and 15, which ends it. Watching reached is enough, since in this
    // loop offered, ores and has_mine change only inside a Gain that has just enlarged it.
    for (std::size_t before = 0; std::exchange(before, reached.size()) != reached.size();) {
        // A gain may add to either list, so both are walked as copies.
        for (const CraftData* thing : std::vector(offered)) {
            if (!Reaches(thing) && CanAfford(*thing)) Gain(thing);
        }
        if (!has_mine) continue;
        for (const CraftData* ore : std::vector(ores)) Gain(ore);
    }
}

void Progression::Survey(const Node& object) {
    if (!object.IsMap()) return;
    for (const std::string_view component : {"Construction", "Colonist"}) {
        for (const CraftData* thing : DefinitionsIn(FieldOf(object, component, "data"))) Gain(thing);
    }
    for (const CraftData* item : DefinitionsIn(FieldOf(object, "Gatherable", "item"))) {
        // Ore from a deposit waits until a mine turns up; other gatherables are gained on sight.
        IsDeposit(object) ? ores.push_back(item) : Gain(item);
    }
    for (const CraftData* product : DefinitionsIn(FieldOf(object, "Factory", "items")))
        offered.push_back(product);
    // These units must still be afforded, unlike the starting_items of an Inventory, which
    // SurveyWares gains outright.
    for (const CraftData* unit :
         DefinitionsIn<ItemData>(FieldOf(object, "BarrackInventory", "starting_items")))
        offered.push_back(unit);
    has_mine = has_mine || Has(object, "GatherBuilding");
    if (Has(object, "Inventory")) SurveyWares(object.Require("Inventory"));
    if (Has(object, "BiomeGenerator")) SurveyLand(object.Require("BiomeGenerator"));

    if (!Has(object, "children")) return;
    for (const Node& child : object.Require("children").AsMap()) Survey(child);
}

void Progression::SurveyLand(const Node& generator) {
    for (const BiomeData* biome : DefinitionsIn<BiomeData>(generator.Find("data"))) {
        for (const BiomeSpawnData* group : biome->spawns) {
            for (const BiomeSpawn& spawn : group->spawns) Survey(spawn.object_template->Blueprint());
        }
    }
}

void Progression::SurveyWares(const Node& inventory) {
    for (const std::string_view field : {"starting_items", "common_item_sets"}) {
        for (const CraftData* item : DefinitionsIn<ItemData>(inventory.Find(field))) Gain(item);
    }
    for (const GroupData* group : DefinitionsIn<GroupData>(inventory.Find("special_group"))) {
        for (const ItemData* item : Resources::LoadAll<ItemData>()) {
            if (item->HasGroup(group)) Gain(item);
        }
    }
}

void Progression::Gain(const CraftData* thing) {
    // Recording the thing before surveying it ends the recursion when a building's blueprint leads
    // back to that building.
    if (!reached.insert(thing).second) return;
    const auto* building = dynamic_cast<const ConstructionData*>(thing);
    if (!building) return;
    offered.insert(offered.end(), building->upgrades.begin(), building->upgrades.end());
    if (building->object_template) Survey(building->object_template->Blueprint());
}

// Amounts play no part: a cost of 5 planks is met once planks are in reached. Empty cost lists
// pass, as all_of is true for them. Since reached only grows, a yes never turns back into a no, so
// the order of the offers can change the number of passes but not the outcome.
bool Progression::CanAfford(const CraftData& thing) const {
    const auto has_item = [&](const ItemSet& cost) { return Reaches(cost.item); };
    const auto has_filler = [&](const GroupSet& cost) {
        return std::ranges::any_of(reached,
                                   [&](const CraftData* owned) { return owned->HasGroup(cost.group); });
    };
    // A game offers only some of the rare studies, so none can be counted on.
    const auto is_met = [&](const CraftData* need) { return Reaches(need) && !need->HasGroup(kRareStudies); };
    return std::ranges::all_of(thing.craft_items, has_item) &&
           std::ranges::all_of(thing.craft_items_groups, has_filler) &&
           std::ranges::all_of(thing.craft_requirements, is_met);
}

}  // namespace Marrowvale
