#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "app/registration.h"
#include "army/battle/battle_manager.h"
#include "army/battle/soldier_item_data.h"
#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "army/creature/damage.h"
#include "interface/battle/custom_battle.h"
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

/// What one fair battle came to.
struct Bout {
    int ours = 0;  // survivors
    int theirs = 0;
    bool ours_first = false;        // the player's side was set down first
    std::array<double, 2> dealt{};  // by the player's side, by the enemy
    std::array<int, 2> hits{};
};

/// Twenty of each side, of the custom battle's four troop types: infantry, archers, cavalry and horse
/// archers.
void DrawUp(CustomBattle& setup, int side) {
    constexpr std::array kTroops = {8, 4, 4, 4};
    for (std::size_t troop = 0; troop < kTroops.size(); ++troop) {
        setup.teamSelected->SetValue(side);
        setup.troopType->SetValue(static_cast<int>(troop));
        setup.inputField->SetText(std::to_string(kTroops[troop]));
        setup.OnClickAdd();
    }
}

/// A custom battle of two equal armies, both charging, fought until one side is gone.
Bout FightFairly(unsigned seed) {
    constexpr float kStep = 1.0f / 30;
    constexpr float kLongest = 300;  // seconds

    RegisterClasses();
    Engine::Reset();
    Scene::Load("Battle_Test");
    Engine::Step(kStep);
    Engine::Step(kStep);
    Random::Shared().Seed(seed);
    // Without the avatar nobody leads either side, so both charge.
    Scene::FindNamed("Commander")->SetActive(false);

    Bout bout;
    // Soldiers set down first are also the first to act in every frame; each side takes that turn in half of
    // the battles.
    bout.ours_first = seed % 2 == 1;
    auto& setup = *Scene::Find<CustomBattle>();
    DrawUp(setup, bout.ours_first ? 0 : 1);
    DrawUp(setup, bout.ours_first ? 1 : 0);

    const Tracked listener;
    DamageReceiver::onAnyDamage.Connect(&listener, [&](const DamageReport& report) {
        const SoldierAgent* victim = report.victim->agent;
        if (!victim || report.victim->mount) return;
        const std::size_t by = victim->GetTeam() == &Teams::Team2 ? 0 : 1;
        bout.dealt[by] += report.amount;
        ++bout.hits[by];
    });
    const BattleManager& field = *BattleManager::Get();
    for (float time = 0; time < kLongest && !field.Companions.empty() && !field.Enemies.empty();
         time += kStep)
        Engine::Step(kStep);
    bout.ours = static_cast<int>(field.Companions.size());
    bout.theirs = static_cast<int>(field.Enemies.size());
    Engine::Reset();
    return bout;
}

/// Twenty seeded custom battles of twenty against twenty of the same troops, both sides charging: either side
/// should win about half of them.
void Fairness(benchmark::State& state) {
    constexpr unsigned kBattles = 20;
    const TemporaryUserFolder folder;
    std::array<int, 2> wins{};
    std::array<int, 2> survivors{};
    std::array<double, 2> dealt{};
    std::array<int, 2> hits{};
    int first_wins = 0;
    while (state.KeepRunning()) {
        for (unsigned seed = 1; seed <= kBattles; ++seed) {
            const Bout bout = FightFairly(seed);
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
    state.counters["player_wins"] = wins[0];
    state.counters["enemy_wins"] = wins[1];
    state.counters["player_share"] = wins[0] / std::max(1.0, static_cast<double>(wins[0] + wins[1]));
    state.counters["player_survivors"] = survivors[0];
    state.counters["enemy_survivors"] = survivors[1];
    state.counters["player_damage_per_hit"] = per_hit(0);
    state.counters["enemy_damage_per_hit"] = per_hit(1);
    state.counters["first_drawn_up_wins"] = first_wins;
}
BENCHMARK(Fairness)->Name("Battle/Fairness")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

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
