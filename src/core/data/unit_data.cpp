/*
 * Describes units and their skins, picks names for them and builds soldiers. The derived Describe
 * methods call their base first and then add their own fields. A new name is drawn from the skin's
 * list minus the names already in use, and a soldier is assembled from its template, an optional
 * skin and the values of its definition.
 */
#include "core/data/unit_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "army/soldiers/soldier.h"
#include "army/soldiers/soldier_destructible.h"
#include "core/data/level_data.h"
#include "core/save/save_records.h"
#include "platform/base/text.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "units/colonists/colonist.h"

namespace Marrowvale {
namespace {

/// As long as a saved name may be, so that no name of content is cut by a load.
void CheckNames(Fields& fields, std::string_view field, const std::vector<std::string>& names) {
    constexpr std::size_t kLongest = SavePersonData::kLongestName;
    // Cuts each name to the limit and compares sizes: a name that fits comes back whole. Testing
    // size() against the limit would count bytes, and a Chinese character takes several in UTF-8.
    const bool fit = std::ranges::all_of(
        names, [](const std::string& name) { return FirstCharacters(name, kLongest).size() == name.size(); });
    fields.Check(fit, field, fmt::format("names of at most {} characters", kLongest));
}

}  // namespace

void SkinData::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields("skin_template", skin_template);
    fields("names", names);
    CheckNames(fields, "names", names);
}

std::string SkinData::GetRandomNameExcept(const std::vector<std::string>& taken) const {
    // A copy, because the erasing below must not touch the skin's own list.
    std::vector<std::string> unused = Names();
    std::erase_if(unused,
                  [&](const std::string& name) { return std::ranges::find(taken, name) != taken.end(); });
    // Names Ada, Bo and Cy with Bo taken leave Ada or Cy. Once all are taken the name may repeat,
    // so callers cannot rely on it being unique.
    return unused.empty() ? GetRandomName() : Random::Shared().Pick(unused);
}

void ColonistSkinData::Describe(Fields& fields) {
    SkinData::Describe(fields);
    fields("grow_to", grow_to);
    fields("zh_names", zh_names);
    CheckNames(fields, "zh_names", zh_names);
    // Compares emptiness, not length: 20 names against 5 pass, but one filled list beside an empty
    // one would leave a language without names.
    fields.Check(names.empty() == zh_names.empty(), "zh_names", "names in both languages");
}

std::string ColonistSkinData::GetRandomUniqueName() const {
    return GetRandomNameExcept(Colonist::GetAllNames());
}

const std::vector<std::string>& ColonistSkinData::Names() const {
    return Language::IsChinese() ? zh_names : names;
}

void SoldierSkinData::Describe(Fields& fields) {
    SkinData::Describe(fields);
    fields("grow_to", grow_to);
}

std::string SoldierSkinData::GetRandomUniqueName() const {
    return GetRandomNameExcept(Soldier::GetAllNames());
}

void ReadValue(const Node& node, std::vector<StartingLevel>& levels, Fields& fields) {
    levels.clear();
    for (const Node& entry : node.AsMap()) {
        LevelData* must_exist = nullptr;
        // The resolved pointer is discarded, so this read serves to check that the key names a
        // level track. The entry keeps the id as text.
        fields.Read(entry.MakeScalar(entry.Key()), must_exist);
        levels.push_back({entry.Key(), entry.AsInt()});
    }
}

void UnitData::Describe(Fields& fields) {
    CraftData::Describe(fields);
    DescribeBonus(fields);
    fields("grow_time", grow_time);
    fields.Check(grow_time >= 0, "grow_time", "a time of 0 or more");
    fields("starting_levels", starting_levels);
}

int UnitData::GetStartingLevel(std::string_view level_id) const {
    const auto found = std::ranges::find(starting_levels, level_id, &StartingLevel::id);
    // A track that content does not list starts at 1, not 0.
    return found == starting_levels.end() ? 1 : found->level;
}

void ColonistData::Describe(Fields& fields) {
    UnitData::Describe(fields);
    fields("grow_to", grow_to);
    fields("skins", skins);
}

void SoldierData::Describe(Fields& fields) {
    UnitData::Describe(fields);
    fields("grow_to", grow_to);
    fields("skins", skins);
    fields("hp", hp);
    fields("armor", armor);
    fields.Check(hp >= 0, "hp", "a health of 0 or more");
    fields.Check(armor >= 0, "armor", "an armour of 0 or more");
}

SceneObject* SoldierData::InstantiateSoldier(const SoldierSkinData* skin, Vector3 position,
                                             Quaternion rotation) {
    if (!object_template) return nullptr;
    // Made inactive so that the name, skin, health and groups can be set first. Nothing here
    // activates it again, which leaves that to the caller.
    SceneObject& object = Scene::Instantiate(*object_template, position, rotation.Normalized(),
                                             {.prepare = [](SceneObject& made) { made.SetActive(false); }});
    object.name = GetTitle();
    if (skin && skin->skin_template) Scene::Instantiate(*skin->skin_template, {.parent = &object});
    if (auto* body = object.GetComponent<SoldierDestructible>()) {
        // Replaces whatever the template carried with the values of this definition.
        body->hp = hp;
        body->armor = armor;
    }
    if (auto* selectable = object.GetComponent<Selectable>()) selectable->groups = groups;
    return &object;
}

}  // namespace Marrowvale
