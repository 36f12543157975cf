/*
 * Checks the loaded content against what the code and the cities need, and returns one line of
 * text for each failure, so an empty result means the check passed. One check builds a Progression
 * for each city whose colony scene exists and asks it what can be reached. The others look up
 * fixed ids, template names and the scenes that cities name. They share no state and can run in
 * any order.
 */
#include "app/content_proofs.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/progression.h"
#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/group_data.h"
#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "core/data/unit_data.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"

namespace Marrowvale::ContentProofs {
namespace {

using Lines = std::vector<std::string>;

/// The item under which the army is counted. Nobody ever holds one.
constexpr std::string_view kArmyTotal = "soldier";

bool SceneExists(const std::string& name) {
    return Template::Find("scenes/" + name) != nullptr;
}

// Loads the definitions of T once, then searches them for each id, so two missing ids give two
// lines.
template <class T>
void RequireIds(std::string_view kind, std::initializer_list<std::string_view> ids, Lines& lines) {
    const std::vector<T*> all = Resources::LoadAll<T>();
    for (const std::string_view id : ids) {
        if (std::ranges::none_of(all, [&](const T* definition) { return definition->id == id; }))
            lines.push_back(fmt::format("the game needs the {} '{}'", kind, id));
    }
}

using Games = std::vector<std::pair<const CityData*, Progression>>;

// A thing must be within reach in each of the games, not just in one of them. With no games at
// all, nothing is reported.
template <class T>
void RequireReached(std::string_view kind, const Games& games, Lines& lines) {
    for (const T* thing : Resources::LoadAll<T>()) {
        std::string cities;
        for (const auto& [city, progression] : games) {
            // Each id brings its own leading space, so two cities give "in: bagdad damascus".
            if (!progression.Reaches(thing)) cities += " " + city->id;
        }
        // The army total is exempt because it is a count, not something a player obtains.
        if (!cities.empty() && thing->id != kArmyTotal)
            lines.push_back(fmt::format("the {} '{}' is out of reach in:{}", kind, thing->id, cities));
    }
}

}  // namespace

Lines OutOfReach() {
    Games games;
    for (const CityData* city : Resources::LoadAll<CityData>()) {
        // A city without its colony scene is left out here; MissingScenes reports it.
        if (SceneExists(city->ColonySceneName)) games.emplace_back(city, Progression(*city));
    }
    Lines lines;
    RequireReached<ItemData>("item", games, lines);  // the army's unit types among them
    RequireReached<ConstructionData>("building", games, lines);
    RequireReached<TechData>("technology", games, lines);
    RequireReached<ColonistData>("colonist", games, lines);
    return lines;
}

Lines MissingNames() {
    Lines lines;
    // The army total must still be defined, although OutOfReach excuses it from being reachable.
    RequireIds<ItemData>("item", {"wood", "food_herb", "food_water", "coin", "gold", kArmyTotal}, lines);
    RequireIds<GroupData>(
        "group",
        {"wood", "food", "coin", "grain", "shop", "shop_item", "shop_book", "resource_gift", "soldier",
         "melee_soldier", "remote_soldier", "soldier_cavalry", "armor", "weapon", "tech_basic"},
        lines);
    RequireIds<ConstructionData>(
        "building", {"wall", "well", "bazzar", "barrack", "library", "pioneer_flag", "civilized_landmark"},
        lines);
    RequireIds<TechData>("technology", {"tech_folk_literature", "tech_mathematical_statistic"}, lines);
    RequireIds<CityData>("city", {"bagdad", "damascus"}, lines);
    // These are full template names, so the scenes carry the "scenes/" prefix that SceneExists
    // would otherwise add.
    for (const char* name :
         {"Loading", "Events/Events_en", "Events/Events_zh", "scenes/StartGame", "scenes/Battle_Test"}) {
        if (!Template::Find(name)) lines.push_back(fmt::format("the game needs the template '{}'", name));
    }
    return lines;
}

Lines MissingScenes() {
    Lines lines;
    for (const CityData* city : Resources::LoadAll<CityData>()) {
        // Colony and battlefield are checked separately, so a city lacking both gives two lines.
        for (const std::string& scene : {city->ColonySceneName, city->BattleSceneName}) {
            if (!SceneExists(scene))
                lines.push_back(fmt::format("the city '{}' needs the scene '{}'", city->id, scene));
        }
    }
    return lines;
}

}  // namespace Marrowvale::ContentProofs
