#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/registration.h"
#include "army/battle/battle_manager.h"
#include "army/battle/soldier_item_data.h"
#include "army/command/orders.h"
#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "army/creature/damage.h"
#include "interface/battle/custom_battle.h"
#include "interface/battle/order_bar.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/window/window.h"
#include "seeded_battles.h"

namespace Marrowvale {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 30 * 60;
constexpr int kRankWidth = 50;
constexpr float kPitch = 1.5f;
constexpr float kFrontLine = 20;  // from the middle of the field

constexpr const char* kField = R"(
children:
  Land: {extends: landscapes/battle_test}
  Sun: {rotation: [48, 50, 0], Light: {}, Atmosphere: {}}
  Camera: {position: [0, 9, -20], rotation: [22, 0, 0], Camera: {}}
  Command: {TeamAI: {}, FormationAI: {}}
  Audio: {extends: audio_manager}
)";

/// Four fifths infantry in ranks, and the archers behind them.
void Muster(Team& team, int count, float yaw) {
    SceneObject& front = Scene::Create("Front");
    front.SetPose(Quaternion::Yaw(yaw) * Vector3{0, 0, -kFrontLine}, Quaternion::Yaw(yaw));
    const int width = std::min(kRankWidth, count / 5);
    for (int i = 0; i < count; ++i) {
        const char* type = i >= count * 4 / 5 ? "archer" : i % 2 ? "spearman" : "swordsman";
        const int file = i % width - width / 2;
        const int rank = i / width;
        SceneObject* mount = nullptr;
        SoldierItemData::Get(type)->InstantiateSoldier(
            &team, mount, &front, Vector3{static_cast<float>(file), 0, static_cast<float>(-rank)} * kPitch);
    }
}

/// Two armies that nobody leads, and that therefore charge.
void BeginBattle(int soldiers) {
    RegisterClasses();
    Engine::Reset();
    ItemData::Load(Resources::kDefinitionFolder);
    Resources::Provide("templates/bench/field.yaml", kField);
    Scene::Instantiate(Template::Get("bench/field"));
    Team::PlayerTeam = &Teams::Team1;
    Muster(Teams::Team1, soldiers / 2, 0);
    Muster(Teams::Team2, soldiers / 2, 180);
    Engine::Step(0);  // builds the navigation mesh
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// One frame of the first thirty seconds, without drawing.
void Battle(benchmark::State& state) {
    BeginBattle(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    double living = 0;
    while (state.KeepRunning()) {
        const double start = ThreadMilliseconds();
        Engine::Step(kFrame);
        frames.push_back(ThreadMilliseconds() - start);
        living += static_cast<double>(SoldierAgent::SoldierAgents.size());
    }
    std::ranges::sort(frames);
    state.counters["living"] = living / static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    Engine::Reset();
}
BENCHMARK(Battle)->Arg(250)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// The troop types of the custom battle's panel, and spearmen alone: its foot soldiers narrowed to them.
enum class Kind { Infantry, Archers, Cavalry, HorseArchers, Spearmen };
constexpr std::array kKinds = {Kind::Infantry, Kind::Spearmen, Kind::Archers, Kind::Cavalry,
                               Kind::HorseArchers};

const char* NameOf(Kind kind) {
    constexpr std::array kNames = {"infantry", "archers", "cavalry", "horse archers", "spearmen"};
    return kNames[static_cast<std::size_t>(kind)];
}

/// The panel's choice for a kind.
int TroopOf(Kind kind) {
    return kind == Kind::Spearmen ? 0 : static_cast<int>(kind);
}

/// The unit types that the panel draws a kind's soldiers from.
CustomBattle::Troop UnitTypes(const CustomBattle& setup, Kind kind) {
    switch (kind) {
        case Kind::Archers: return setup.archers;
        case Kind::Cavalry: return setup.cavalries;
        case Kind::HorseArchers: return setup.harchers;
        case Kind::Spearmen: return {SoldierItemData::Get("spearman")};
        case Kind::Infantry: break;
    }
    return setup.infantries;
}

/// How the player's side is led.
enum class Lead {
    None,    // nobody leads either side, so both charge
    Held,    // the commander stands behind his men and gives no order
    Halt,    // he orders everyone to halt
    Charge,  // he orders everyone to charge
};

const char* NameOf(Lead lead) {
    constexpr std::array kNames = {"both charging", "held", "halted", "ordered to charge"};
    return kNames[static_cast<std::size_t>(lead)];
}

struct Troops {
    Kind kind;
    int count;
};

/// A kind's share of an army.
struct Part {
    Kind kind;
    int share;  // of 20
};

/// `size` soldiers in the shares that `parts` give of twenty: the shares rounded down, and what is left over
/// to those that lost the most by the rounding, the first of equals first.
std::vector<Troops> ArmyOf(int size, const std::vector<Part>& parts) {
    constexpr int kWhole = 20;
    std::vector<Troops> army;
    std::vector<int> remainders;
    int left = size;
    for (const auto& [kind, share] : parts) {
        army.push_back({kind, size * share / kWhole});
        remainders.push_back(size * share % kWhole);
        left -= army.back().count;
    }
    for (; left > 0; --left) {
        const auto most = std::ranges::max_element(remainders);
        ++army[static_cast<std::size_t>(most - remainders.begin())].count;
        *most = -1;
    }
    std::erase_if(army, [](const Troops& troops) { return troops.count == 0; });
    return army;
}

/// Eight foot soldiers, four bowmen, four horsemen and four mounted bowmen of every twenty: the panel's four
/// troop types together.
const std::vector<Part> kMixed = {
    {Kind::Infantry, 8}, {Kind::Archers, 4}, {Kind::Cavalry, 4}, {Kind::HorseArchers, 4}};

/// "8 infantry, 4 archers" for an army.
std::string NameOf(const std::vector<Troops>& army) {
    std::string name;
    for (const auto& [kind, count] : army)
        name += fmt::format("{}{} {}", name.empty() ? "" : ", ", count, NameOf(kind));
    return name;
}

/// A custom battle as a player sets it up.
struct Case {
    std::string name;
    std::vector<Troops> ours;
    std::vector<Troops> theirs;
    Lead lead = Lead::None;
    bool ours_north = false;  // the player's side draws up at the enemy's end of the field, and they at his
    int first = -1;           // the side set down first, 0 the player's and 1 the enemy's; -1 each in turn
};

/// The player's army, led as `lead` says, against the enemy's, who charge.
Case Against(const std::vector<Troops>& ours, Lead lead, const std::vector<Troops>& theirs) {
    return {fmt::format("{} {} against {}", NameOf(ours), NameOf(lead), NameOf(theirs)), ours, theirs, lead};
}

/// What one battle came to.
struct Bout {
    int ours = 0;  // survivors
    int theirs = 0;
    bool ours_first = false;        // the player's side was set down first
    bool commander_fell = false;    // and with him the hold: his men charge
    std::array<double, 2> dealt{};  // by the player's side, by the enemy
    std::array<int, 2> hits{};
};

/// Adds an army to one side through the panel, a click for each troop type, and more where one click adds
/// too few.
void DrawUp(CustomBattle& setup, int side, const std::vector<Troops>& army) {
    const CustomBattle::Troop infantries = setup.infantries;
    for (const auto& [kind, count] : army) {
        setup.infantries = kind == Kind::Spearmen ? UnitTypes(setup, kind) : infantries;
        for (int left = count; left > 0; left -= setup.onceAddMax) {
            setup.teamSelected->SetValue(side);
            setup.troopType->SetValue(TroopOf(kind));
            setup.inputField->SetText(std::to_string(std::min(left, setup.onceAddMax)));
            setup.OnClickAdd();
        }
    }
    setup.infantries = infantries;
}

/// A custom battle fought until one side is gone, or for five minutes.
Bout Fight(const Case& battle, unsigned seed) {
    constexpr float kStep = 1.0f / 30;
    constexpr float kLongest = 300;  // seconds

    RegisterClasses();
    Engine::Reset();
    Scene::Load("Battle_Test");
    Engine::Step(kStep);
    Engine::Step(kStep);
    Random::Shared().Seed(seed);
    SceneObject& commander = *Scene::FindNamed("Commander");
    // Without the avatar nobody leads either side.
    if (battle.lead == Lead::None) commander.SetActive(false);
    BattleManager& field = *BattleManager::Get();
    if (battle.ours_north) std::swap(field.playerSpawnPos, field.enemySpawnPos);

    Bout bout;
    // Soldiers set down first are also the first to act in every frame.
    bout.ours_first = battle.first < 0 ? seed % 2 == 1 : battle.first == 0;
    auto& setup = *Scene::Find<CustomBattle>();
    DrawUp(setup, bout.ours_first ? 0 : 1, bout.ours_first ? battle.ours : battle.theirs);
    DrawUp(setup, bout.ours_first ? 1 : 0, bout.ours_first ? battle.theirs : battle.ours);
    if (battle.lead == Lead::Halt || battle.lead == Lead::Charge) {
        auto& orders = *Scene::Find<OrderBar>();
        orders.CallEveryone();
        orders.Command(static_cast<int>(battle.lead == Lead::Halt ? Commands::Stop : Commands::Charge));
    }

    const Tracked listener;
    DamageReceiver::onAnyDamage.Connect(&listener, [&](const DamageReport& report) {
        const SoldierAgent* victim = report.victim->agent;
        if (!victim || report.victim->mount) return;
        const std::size_t by = victim->GetTeam() == &Teams::Team2 ? 0 : 1;
        bout.dealt[by] += report.amount;
        ++bout.hits[by];
    });
    for (float time = 0; time < kLongest && !field.Companions.empty() && !field.Enemies.empty();
         time += kStep)
        Engine::Step(kStep);
    bout.ours = static_cast<int>(field.Companions.size());
    bout.theirs = static_cast<int>(field.Enemies.size());
    const auto* avatar = commander.GetComponent<Creature>();
    bout.commander_fell = battle.lead != Lead::None && avatar && avatar->IsDead();
    Engine::Reset();
    return bout;
}

/// The cost of a soldier of each kind, in the order of `Kind`: the mean of its unit types' prices, since the
/// panel draws each soldier's type from them at random. Reading the field's content here also spares every
/// battle's process from reading it again.
std::array<double, 5> Costs() {
    RegisterClasses();
    Engine::Reset();
    Scene::Load("Battle_Test");
    Engine::Step(0);
    const CustomBattle& setup = *Scene::Find<CustomBattle>();
    std::array<double, 5> costs{};
    for (const Kind kind : kKinds) {
        const CustomBattle::Troop types = UnitTypes(setup, kind);
        double sum = 0;
        for (const SoldierItemData* type : types) sum += type->trade_cost;
        costs[static_cast<std::size_t>(kind)] =
            sum / static_cast<double>(std::max<std::size_t>(types.size(), 1));
    }
    Engine::Reset();
    return costs;
}

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The seeds of each case: `MARROWVALE_BATTLE_SEEDS`, for a quicker look, or the benchmark's own number.
unsigned SeedsOf(const benchmark::State& state) {
    const char* set = std::getenv("MARROWVALE_BATTLE_SEEDS");
    return set && std::atoi(set) > 0 ? static_cast<unsigned>(std::atoi(set))
                                     : static_cast<unsigned>(state.range(0));
}

struct Outcome {
    Bout bout;
    double ms = 0;  // of processor time
    bool fought = false;
};

/// Fights `seeds` seeds of every case, the same ones for each, each battle in a process of its own, so that a
/// seed comes to the same outcome however many are fought at once. Outcomes are listed case by case.
std::vector<Outcome> FightAll(const std::vector<Case>& cases, unsigned seeds) {
    const unsigned base = SeededBattles::SeedBase();
    const auto fought = SeededBattles::InForks<Outcome>(cases.size() * seeds, [&](std::size_t next) {
        const double start = ProcessMilliseconds();
        const auto seed = base + static_cast<unsigned>(next % seeds) + 1;
        Outcome outcome{.bout = Fight(cases[next / seeds], seed)};
        outcome.ms = ProcessMilliseconds() - start;
        outcome.fought = true;
        return outcome;
    });
    std::vector<Outcome> outcomes;
    for (const std::optional<Outcome>& outcome : fought) outcomes.push_back(outcome.value_or(Outcome{}));
    return outcomes;
}

/// The player's battles of one case.
struct Tally {
    int wins = 0;
    int losses = 0;
    int draws = 0;           // both sides stood at the end
    int commander_fell = 0;  // of the battles that he led
    int lost = 0;            // battles whose process failed
    double ms = 0;
    double longest_ms = 0;

    void Add(const Outcome& outcome) {
        if (!outcome.fought) {
            ++lost;
            return;
        }
        const Bout& bout = outcome.bout;
        wins += bout.theirs == 0 && bout.ours > 0;
        losses += bout.ours == 0 && bout.theirs > 0;
        draws += bout.ours > 0 && bout.theirs > 0;
        commander_fell += bout.commander_fell;
        ms += outcome.ms;
        longest_ms = std::max(longest_ms, outcome.ms);
    }
    int Battles() const { return wins + losses + draws; }
    double Share() const { return wins / std::max(1.0, static_cast<double>(Battles())); }
    /// The share won, and its 95% interval.
    std::string Text() const { return SeededBattles::Share(wins, Battles()); }
};

std::vector<Tally> TallyAll(const std::vector<Case>& cases, unsigned seeds, benchmark::State& state) {
    std::vector<Tally> tallies(cases.size());
    while (state.KeepRunning()) {
        const std::vector<Outcome> outcomes = FightAll(cases, seeds);
        for (std::size_t i = 0; i < outcomes.size(); ++i) tallies[i / seeds].Add(outcomes[i]);
    }
    Tally all;
    for (const Tally& tally : tallies) {
        all.lost += tally.lost;
        all.ms += tally.ms;
        all.longest_ms = std::max(all.longest_ms, tally.longest_ms);
        all.wins += tally.Battles();
    }
    state.counters["battles"] = all.wins;
    state.counters["ms_per_battle"] = all.ms / std::max(all.wins, 1);
    state.counters["longest_ms"] = all.longest_ms;
    state.counters["seed_base"] = SeededBattles::SeedBase();
    if (all.lost > 0) state.SkipWithError(fmt::format("{} battles failed", all.lost).c_str());
    return tallies;
}

/// A case a line: its name, the share that the player's side won with its interval, and the battles won, lost
/// and drawn; and for a side that the commander led, the share of battles in which he fell.
void PrintCases(const std::string& title, const std::vector<Case>& cases, const std::vector<Tally>& tallies) {
    const std::size_t width = std::ranges::max(
        cases | std::views::transform([](const Case& battle) { return battle.name.size(); }));
    fmt::print("\n{}\n", title);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Tally& tally = tallies[i];
        fmt::print("  {:<{}}  {}  won {:>3}, lost {:>3}, drawn {:>3}", cases[i].name, width, tally.Text(),
                   tally.wins, tally.losses, tally.draws);
        if (cases[i].lead != Lead::None)
            fmt::print("; the commander fell {}",
                       SeededBattles::Share(tally.commander_fell, tally.Battles()));
        fmt::print("\n");
    }
    std::fflush(stdout);
}

/// Every kind against every kind, the player's kind in rows: at equal numbers, and at equal cost, where the
/// dearer kind has the size and the cheaper as many as the same money buys.
void Kinds(benchmark::State& state) {
    const unsigned seeds = SeedsOf(state);
    const auto size = static_cast<int>(state.range(1));
    const TemporaryUserFolder folder;
    const std::array<double, 5> costs = Costs();
    const auto cost = [&](Kind kind) { return costs[static_cast<std::size_t>(kind)]; };
    std::vector<Case> cases;
    std::vector<std::pair<Kind, Kind>> cells;
    for (const bool equal_cost : {false, true}) {
        for (const Kind ours : kKinds) {
            for (const Kind theirs : kKinds) {
                if (equal_cost && ours == theirs) continue;
                const double dearer = std::max(cost(ours), cost(theirs));
                const auto count = [&](Kind kind) {
                    return equal_cost ? static_cast<int>(std::lround(size * dearer / cost(kind))) : size;
                };
                cases.push_back({fmt::format("{:>13} {:>3} v {:<3} {}", NameOf(ours), count(ours),
                                             count(theirs), NameOf(theirs)),
                                 {{ours, count(ours)}},
                                 {{theirs, count(theirs)}}});
                cells.emplace_back(ours, theirs);
            }
        }
    }
    const std::vector<Tally> tallies = TallyAll(cases, seeds, state);

    const auto grid = [&](std::size_t from, std::size_t to) {
        fmt::print("\nThe same, the player's kind in rows and the enemy's in columns:\n{:>13}", "");
        for (const Kind theirs : kKinds) fmt::print("  {:>13}", NameOf(theirs));
        fmt::print("\n");
        for (const Kind ours : kKinds) {
            fmt::print("{:>13}", NameOf(ours));
            for (const Kind theirs : kKinds) {
                const auto cell =
                    std::find(cells.begin() + from, cells.begin() + to, std::pair{ours, theirs});
                if (cell == cells.begin() + to)
                    fmt::print("  {:>13}", "-");
                else
                    fmt::print("  {:>13.2f}", tallies[cell - cells.begin()].Share());
            }
            fmt::print("\n");
        }
    };
    const std::size_t half = kKinds.size() * kKinds.size();
    const std::vector<Case> numbers(cases.begin(), cases.begin() + half);
    const std::vector<Case> money(cases.begin() + half, cases.end());
    PrintCases(
        fmt::format("Kinds at equal numbers, {} a side: the share won by the player's side, of {} seeds "
                    "each",
                    size, seeds),
        numbers, {tallies.begin(), tallies.begin() + half});
    grid(0, half);
    fmt::print("\nWhat a soldier costs:");
    for (const Kind kind : kKinds)
        fmt::print(" {} {:.0f}{}", NameOf(kind), cost(kind), kind == kKinds.back() ? "\n" : ",");
    PrintCases(
        fmt::format("Kinds at equal cost, the dearer {}: the share won by the player's side, of {} seeds "
                    "each",
                    size, seeds),
        money, {tallies.begin() + half, tallies.end()});
    grid(half, cells.size());
    std::fflush(stdout);
}
BENCHMARK(Kinds)
    ->Name("Battle/Kinds")
    ->ArgsProduct({{200}, {10, 20, 30, 40, 48}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// Fights `cases`, and prints them under `title` with the share of each as a counter.
/// `MARROWVALE_BATTLE_CASES` leaves only the cases whose names hold it.
void Weigh(benchmark::State& state, const std::string& title, std::vector<Case> cases,
           std::vector<const char*> keys) {
    if (const char* only = std::getenv("MARROWVALE_BATTLE_CASES")) {
        for (std::size_t i = cases.size(); i-- > 0;) {
            if (cases[i].name.find(only) != std::string::npos) continue;
            cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(i));
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (cases.empty()) return state.SkipWithError("no case is named so");
    }
    const unsigned seeds = SeedsOf(state);
    const std::vector<Tally> tallies = TallyAll(cases, seeds, state);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        state.counters[keys[i]] = tallies[i].Share();
        if (cases[i].lead != Lead::None)
            state.counters[std::string(keys[i]) + "_commander_fell"] =
                tallies[i].commander_fell / std::max(1.0, static_cast<double>(tallies[i].Battles()));
    }
    PrintCases(fmt::format("{}, {} a side: the share won by the player's side, of {} seeds each", title,
                           state.range(1), seeds),
               cases, tallies);
}

/// Foot soldiers or spearmen who hold behind the commander, with no order or halted through the order bar,
/// against as many who charge them; and the same men ordered to charge, to compare.
void HeldLine(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(1));
    const TemporaryUserFolder folder;
    Costs();
    std::vector<Case> cases;
    for (const auto& [ours, theirs] :
         {std::pair{Kind::Infantry, Kind::Infantry}, {Kind::Spearmen, Kind::Cavalry}}) {
        for (const Lead lead : {Lead::Held, Lead::Halt, Lead::Charge})
            cases.push_back(Against({{ours, size}}, lead, {{theirs, size}}));
    }
    Weigh(state, "A held line", cases,
          {"foot_held", "foot_halted", "foot_charging", "spearmen_held", "spearmen_braced",
           "spearmen_charging"});
}
BENCHMARK(HeldLine)
    ->Name("Battle/HeldLine")
    ->ArgsProduct({{400}, {10, 20, 30, 40, 48}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// Armies of more than one kind: the panel's four together, held, ordered to charge and led by nobody,
/// against the same; foot soldiers with bowmen behind them against foot soldiers; spearmen with bowmen,
/// braced, against horsemen; and foot soldiers with horsemen against foot soldiers.
void Mixtures(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(1));
    const TemporaryUserFolder folder;
    Costs();
    const std::vector<Troops> mixed = ArmyOf(size, kMixed);
    const std::vector<Troops> shot = ArmyOf(size, {{Kind::Infantry, 15}, {Kind::Archers, 5}});
    const std::vector<Troops> braced = ArmyOf(size, {{Kind::Spearmen, 10}, {Kind::Archers, 10}});
    const std::vector<Troops> horse = ArmyOf(size, {{Kind::Infantry, 10}, {Kind::Cavalry, 10}});
    const std::vector<Troops> foot = {{Kind::Infantry, size}};
    const std::vector<Troops> riders = {{Kind::Cavalry, size}};
    Weigh(state, "Mixtures",
          {Against(mixed, Lead::Held, mixed), Against(mixed, Lead::Charge, mixed),
           Against(mixed, Lead::None, mixed), Against(shot, Lead::Held, foot),
           Against(shot, Lead::Charge, foot), Against(braced, Lead::Halt, riders),
           Against(horse, Lead::None, foot)},
          {"mixed_held", "mixed_charging", "mixed_unled", "bowmen_behind_held", "bowmen_behind_charging",
           "spears_and_bows_braced", "foot_and_horse"});
}
BENCHMARK(Mixtures)
    ->Name("Battle/Mixtures")
    ->ArgsProduct({{400}, {10, 20, 30, 40, 48}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// Equal armies from either end of the field, and set down first or second: either should win about half;
/// and an army of foot against one a tenth larger, which should lose most of the time.
void Sides(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(1));
    const TemporaryUserFolder folder;
    Costs();
    const std::vector<Troops> riders = {{Kind::HorseArchers, size}};
    const std::vector<Troops> mixed = ArmyOf(size, kMixed);
    const std::vector<Case> cases = {
        {"horse archers, the player's from the south end", riders, riders},
        {"horse archers, the player's from the north end", riders, riders, Lead::None, true},
        {"mixed, the player's from the south end", mixed, mixed},
        {"mixed, the player's from the north end", mixed, mixed, Lead::None, true},
        {"mixed, the player's set down first", mixed, mixed, Lead::None, false, 0},
        {"mixed, the player's set down second", mixed, mixed, Lead::None, false, 1},
        Against({{Kind::Infantry, size}}, Lead::None, {{Kind::Infantry, size + size / 10}}),
    };
    Weigh(state, "Sides", cases,
          {"riders_south", "riders_north", "mixed_south", "mixed_north", "mixed_first", "mixed_second",
           "outnumbered"});
}
BENCHMARK(Sides)
    ->Name("Battle/Sides")
    ->ArgsProduct({{400}, {20, 40}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// Seeded custom battles of equal mixed armies, both sides charging: either side should win about half of
/// them.
void Fairness(benchmark::State& state) {
    const unsigned seeds = SeedsOf(state);
    const auto size = static_cast<int>(state.range(1));
    const TemporaryUserFolder folder;
    Costs();
    const std::vector<Troops> mixed = ArmyOf(size, kMixed);
    std::array<int, 2> wins{};
    std::array<int, 2> survivors{};
    std::array<double, 2> dealt{};
    std::array<int, 2> hits{};
    int first_wins = 0;
    double ms = 0;
    int lost = 0;
    while (state.KeepRunning()) {
        for (const Outcome& outcome : FightAll({{"mixed", mixed, mixed}}, seeds)) {
            const Bout& bout = outcome.bout;
            lost += !outcome.fought;
            ms += outcome.ms;
            const bool ours = bout.theirs == 0 && bout.ours > 0;
            const bool theirs = bout.ours == 0 && bout.theirs > 0;
            wins[0] += ours;
            wins[1] += theirs;
            first_wins += bout.ours_first ? ours : theirs;
            survivors[0] += bout.ours;
            survivors[1] += bout.theirs;
            for (std::size_t side = 0; side < 2; ++side) {
                dealt[side] += bout.dealt[side];
                hits[side] += bout.hits[side];
            }
        }
    }
    const auto per_hit = [&](std::size_t side) { return dealt[side] / std::max(hits[side], 1); };
    const Tally tally{
        .wins = wins[0], .losses = wins[1], .draws = static_cast<int>(seeds) - wins[0] - wins[1] - lost};
    state.counters["player_wins"] = wins[0];
    state.counters["enemy_wins"] = wins[1];
    state.counters["player_share"] = wins[0] / std::max(1.0, static_cast<double>(wins[0] + wins[1]));
    state.counters["player_survivors"] = survivors[0];
    state.counters["enemy_survivors"] = survivors[1];
    state.counters["player_damage_per_hit"] = per_hit(0);
    state.counters["enemy_damage_per_hit"] = per_hit(1);
    state.counters["first_drawn_up_wins"] = first_wins;
    state.counters["ms_per_battle"] = ms / std::max(1U, seeds);
    state.counters["seed_base"] = SeededBattles::SeedBase();
    if (lost > 0) state.SkipWithError(fmt::format("{} battles failed", lost).c_str());
    fmt::print("\nFairness, {} a side: the player's side won {} of {} seeds, a share of {}\n", size, wins[0],
               seeds, tally.Text());
    std::fflush(stdout);
}
BENCHMARK(Fairness)
    ->Name("Battle/Fairness")
    ->ArgsProduct({{400}, {20, 40}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

int CountSoldiersInView() {
    const Rect screen{{}, Screen::Size()};
    return static_cast<int>(
        std::ranges::count_if(SoldierAgent::SoldierAgents, [&](const SoldierAgent* agent) {
            const Vector3 point = Camera::Main()->WorldToScreenPoint(agent->Position());
            return point.z > 0 && screen.Contains({point.x, point.y});
        }));
}

/// Whole frames of 250 soldiers who close in before the walls of Baghdad, interface included.
void RenderBattle(benchmark::State& state) {
    constexpr Resolution kSize{1280, 720};
    constexpr int kFramesOfCharge = 4 * 60;
    constexpr Vector3 kEye{0, 17, -63};  // from where both armies are in view
    constexpr Vector3 kGaze{19, 0, 0};

    const TemporaryUserFolder folder;
    const std::unique_ptr<Window> window = Window::OpenOffscreen(kSize);
    RegisterClasses();
    Engine::Reset();
    Screen::ReportSize(kSize.width, kSize.height);
    Renderer renderer;
    Scene::Load("Battle_Bagdad");
    Engine::Step(kFrame);
    BattleManager::Get()->SetEnabled(false);  // it knows nothing of these armies, and would declare a victory
    Engine::Step(kFrame);
    Muster(Teams::Team1, 125, 0);
    Muster(Teams::Team2, 125, 180);
    for (int i = 0; i < kFramesOfCharge; ++i) Engine::Step(kFrame);

    const auto play_frame = [&] {
        Engine::Step(kFrame);
        Camera::Main()->Object().SetPose(kEye, Quaternion::Euler(kGaze));
        renderer.DrawOffScreen();
    };
    play_frame();
    while (state.KeepRunning()) play_frame();
    state.counters["in_view"] = CountSoldiersInView();
    state.counters["triangles"] = renderer.LastFrame().triangles;
    state.counters["draws"] = renderer.LastFrame().draw_calls;
    Engine::Reset();
}
BENCHMARK(RenderBattle)
    ->Name("Render/Battle")
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace Marrowvale
