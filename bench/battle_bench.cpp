#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "app/registration.h"
#include "army/battle/battle_manager.h"
#include "army/battle/soldier_item_data.h"
#include "army/command/soldier_agent.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"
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
