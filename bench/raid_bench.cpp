#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/registration.h"
#include "army/battle/battle_manager.h"
#include "army/command/orders.h"
#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/barrack.h"
#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/the_data.h"
#include "core/save/save_data.h"
#include "interface/battle/order_bar.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"
#include "seeded_battles.h"

namespace Marrowvale {
namespace {

/// How the player leads a raid: he lets his men hold behind him, or orders them all to charge at once.
enum class Lead { Held, Charge };

/// The army that marches out, by unit type.
using Army = std::vector<std::pair<std::string, int>>;

struct Raid {
    std::string city;
    std::string army_name;
    Army army;
    Lead lead = Lead::Charge;
};

/// Every catalogue, as a scene's `TheData` fills them.
void LoadContent() {
    RegisterClasses();
    Engine::Reset();
    TheData data;
    data.load_folder = std::string(Resources::kDefinitionFolder);
    data.Load();
}

/// The most soldiers that the colony may raise: the places of every barrack that it may build.
int LargestArmy() {
    LoadContent();
    Scene::Create("Ground");
    SceneObject& barrack = Scene::Instantiate(Template::Get("buildings/barrack"));
    const int places = barrack.GetComponent<BarrackHouse>()->soldier_population;
    const int most = ConstructionData::Get("barrack")->build_limit * places;
    Engine::Reset();
    return most;
}

/// Whether the army took the city within five minutes: set out from the colony's side, as the map's raid
/// sends it, onto the city's own field, and led by the avatar's order bar.
bool Fight(const Raid& raid, unsigned seed) {
    constexpr float kStep = 1.0f / 30;
    constexpr float kLongest = 300;  // seconds

    LoadContent();
    SaveData::NewGame();
    CityData* city = CityData::Get(raid.city);
    ArmyManager::originCity = CityData::Get("bagdad");
    ArmyManager::targetCity = city;
    ArmyManager::isConquer = false;
    for (const auto& [unit, count] : raid.army) ArmyManager::soldiers.Add(ItemData::Get(unit), count);
    Random::Shared().Seed(seed);
    Scene::Load(city->BattleSceneName);
    Engine::Step(kStep);
    Engine::Step(kStep);
    if (raid.lead == Lead::Charge) {
        auto& orders = *Scene::Find<OrderBar>();
        orders.CallEveryone();
        orders.Command(static_cast<int>(Commands::Charge));
    }
    const BattleManager& field = *BattleManager::Get();
    for (float time = 0; time < kLongest && !field.Enemies.empty() && !field.Companions.empty();
         time += kStep)
        Engine::Step(kStep);
    const bool won = field.Enemies.empty();
    Engine::Reset();
    return won;
}

/// `seeds` seeds of every raid, after the run's own base, each in a process of its own, so that a seed comes
/// to the same outcome however many are fought at once. 1 won, 0 lost, -1 for a process that failed.
std::vector<int> FightAll(const std::vector<Raid>& raids, unsigned seeds) {
    const unsigned base = SeededBattles::SeedBase();  // drawn here, before the processes part
    const auto fought = SeededBattles::InForks<char>(raids.size() * seeds, [&](std::size_t next) {
        return static_cast<char>(Fight(raids[next / seeds], base + static_cast<unsigned>(next % seeds) + 1));
    });
    std::vector<int> outcomes;
    for (const std::optional<char>& won : fought) outcomes.push_back(won ? *won : -1);
    return outcomes;
}

/// The same number of each of `kinds`, the first ones taking what does not divide evenly.
Army Spread(const std::vector<std::string>& kinds, int soldiers) {
    Army army;
    const int each = soldiers / static_cast<int>(kinds.size());
    int left = soldiers % static_cast<int>(kinds.size());
    for (const std::string& kind : kinds) army.emplace_back(kind, each + (left-- > 0 ? 1 : 0));
    return army;
}

/// Raids on every city by the largest army that the colony can raise, of two makes: a mixed army of the best
/// of each arm, and one of nothing but horse archers. Each is fought held and charged.
void Raids(benchmark::State& state) {
    const auto seeds = static_cast<unsigned>(state.range(0));
    const TemporaryUserFolder folder;
    const int most = LargestArmy();
    LoadContent();
    std::vector<Raid> raids;
    const std::vector<std::pair<std::string, Army>> armies = {
        {"mixed", Spread({"ghulam", "archer", "lancer", "horse_archer"}, most)},
        {"horse archers", {{"horse_archer", most}}},
    };
    std::vector<std::string> cities;
    for (const CityData* city : CityData::GetAll()) cities.push_back(city->id);
    for (const std::string& city : cities) {
        for (const auto& [name, army] : armies) {
            for (const Lead lead : {Lead::Held, Lead::Charge}) raids.push_back({city, name, army, lead});
        }
    }
    std::vector<int> outcomes;
    while (state.KeepRunning()) outcomes = FightAll(raids, seeds);

    fmt::print("\nRaids by an army of {}, {} seeds each\n", most, seeds);
    int failed = 0;
    for (std::size_t i = 0; i < raids.size(); ++i) {
        int wins = 0;
        int battles = 0;
        for (unsigned seed = 0; seed < seeds; ++seed) {
            const int outcome = outcomes[i * seeds + seed];
            if (outcome < 0) {
                ++failed;
                continue;
            }
            wins += outcome;
            ++battles;
        }
        const Raid& raid = raids[i];
        const CityData& city = *CityData::Get(raid.city);
        fmt::print(
            "  {:<9} {:>3} defenders  {:<13} {:<6}  {}\n", raid.city,
            static_cast<int>(city.defenceWarriors.size()) * MapManager::DefendersFor(city.maxDefence, false),
            raid.army_name, raid.lead == Lead::Held ? "held" : "charge", SeededBattles::Share(wins, battles));
    }
    std::fflush(stdout);
    Engine::Reset();
    if (failed > 0) state.SkipWithError(fmt::format("{} battles failed", failed).c_str());
}
BENCHMARK(Raids)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Marrowvale
