/*
 * Keeps a random player busy and checks that the game stays sound under him. Romp makes one move
 * at a time, lets MoveOn pull him out of places where he has stayed too long, and at intervals
 * looks for broken numbers and for a pause without end. Draws come from chance, while played adds
 * up the game time that paces the checks and the stays. The watchdog is armed afresh before each
 * drawn move and each attempt to get out, so a hang ends the process.
 */
#include "play/soak/monkey.h"

#include <fmt/format.h>
#include <sys/time.h>

#include "army/avatar/avatar_controller.h"
#include "army/battle/battle_manager.h"
#include "army/soldiers/soldier.h"
#include "core/data/city_data.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_system.h"
#include "core/ui/the_ui.h"
#include "core/ui/ui_panel.h"
#include "events/event_trigger.h"
#include "interface/army/map_panel.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/resource/classes.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_probe.h"
#include "play/soak/prosperity.h"
#include "play/soak/save_values.h"

namespace Marrowvale {
namespace {

// With two names, a load can bring back an older game than the one saved last.
constexpr const char* kSaveNames[] = {"monkey", "ape"};
// In seconds of the game's clock, as are the two limits below, since they are compared with
// played.
constexpr double kCheckInterval = 20;
constexpr double kLongestMenuStay = 20;
constexpr double kLongestBattle = 100;
constexpr int kMostObstacles = 80;
constexpr float kWindowFade = 0.4f;

const SceneObject* FindUnsound(const SceneObject& object) {
    const Transform& world = object.World();
    // One number that is not finite spoils the whole sum, and squares cannot cancel each other
    // out, so a single test covers position, scale and direction. Parents come before children, so
    // the highest broken object is the one reported.
    if (!std::isfinite(world.position.LengthSquared() + world.scale.LengthSquared() +
                       object.Forward().LengthSquared()))
        return &object;
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const SceneObject* found = FindUnsound(object.Child(index))) return found;
    }
    return nullptr;
}

}  // namespace

// Tied to the run's seed so that a run can be repeated, but not equal to it, so his draws do not
// mirror those of a generator given the seed itself.
Monkey::Monkey() : chance(~options.seed) {
    reads_dialogue = true;
    ArmWatchdog();
}

void Monkey::TearDown() {
    ArmWatchdog(0);
    if (moves_made > 0) {
        fmt::print("{} moves in {:.1f} minutes\nscenes: {}\nwindows: {}\n", moves_made, played / 60,
                   fmt::join(scenes, " "), fmt::join(windows, " "));
    }
    Playtest::TearDown();
}

void Monkey::ArmWatchdog(int seconds) {
    // The interval stays zero, so the timer fires once, and zero seconds disarm it. It counts only
    // processor time that the process spends in its own code, not sleep, and its signal ends the
    // process by default.
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

void Monkey::Romp(float seconds) {
    static constexpr Move kFortunes[] = {{8, &Monkey::SaveNow},        {3, &Monkey::LoadNow},
                                         {1, &Monkey::Relaunch},       {2, &Monkey::Prosper},
                                         {6, &Monkey::SkipToMidnight}, {8, &Monkey::StartAnyEvent},
                                         {3, &Monkey::GoRaiding}};
    double next_check = played + kCheckInterval;
    for (const double end = played + seconds; played < end && !HasFailure();) {
        const double before = Time::Now();
        // The colony is tested first because moves such as SaveNow and SkipToMidnight use it
        // without asking.
        if (TheGame::Get() && OneIn(20)) {
            MakeOneOf(kFortunes);
        } else {
            Fidget();
        }
        MoveOn();
        if (played >= next_check) {
            next_check = played + kCheckInterval;
            ExpectFinite();
            if (TheGame::Get()) ExpectWayOut();
        }
        played += std::max(0.0, Time::Now() - before);  // a new launch sets the clock back
    }
    // The last check in the loop may be almost a whole interval old.
    ExpectFinite();
}

void Monkey::MakeOneOf(std::span<const Move> moves) {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    // The weights are taken off one by one until the draw falls below zero. With weights 8, 3 and
    // 1, a draw of 9 becomes 1 and then -2, which picks the second move. The draw must stay below
    // the total, or the walk would run past the end, and the list must not be empty.
    int draw = chance.Range(0, total);
    const Move* move = moves.data();
    while ((draw -= move->weight) >= 0) ++move;

    ArmWatchdog();
    (this->*move->make)();
    ++moves_made;
    LookAround();
}

void Monkey::LookAround() {
    scenes.insert(Scene::Name());
    for (const SceneObject* root : Scene::Roots()) {
        for (const UIPanel* window : root->GetComponentsInChildren<UIPanel>()) {
            if (window->IsVisible()) windows.insert(Classes::NameOf(typeid(*window)));
        }
    }
    if (TheGame::Get() && !TheUI::Get()->Object().IsActive()) windows.insert("Stroll");
}

/// Keeps him from spending the run in one place, or in a colony with nothing to do.
void Monkey::MoveOn() {
    // His clicks and keys can also quit the game, and the run has to go on.
    if (Application::IsQuitting()) Relaunch();
    // Stores the new scene and compares the old one in a single step, so the block runs once for
    // each arrival in another scene.
    if (std::exchange(stay, Scene::Name()) != Scene::Name()) {
        stay_began = played;
        WaitFrames(2);
        if (TheGame::Get() && Soldier::CountPopulation() == 0) Prosper();
    }
    if (BattleManager::Get() && played > stay_began + kLongestBattle) ExpectWayOut();
    if (stay == SceneNav::kStartScene && played > stay_began + kLongestMenuStay) {
        TheGame::NewGame(std::string(SaveData::kDefaultName),
                         chance.Pick(Resources::LoadAll<CityData>())->ColonySceneName);
        WaitFrames();
    }
}

void Monkey::ExpectFinite() {
    for (const SceneObject* root : Scene::Roots()) {
        if (const SceneObject* object = FindUnsound(*root)) GiveUp(object->Path() + " is nowhere");
    }
    auto check = [this]<class T>(const T& value) {
        // Values of other types are dropped when this is compiled, so every kind of saved value
        // can be passed in.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) GiveUp(fmt::format("The game would save the number {}", value));
        }
    };
    if (SaveData* save = SaveData::Get()) ForEachSavedValue(*save, check);
}

bool Monkey::TryClick(const Label& label) {
    const std::vector<Widget*> found = label.Find();
    for (auto widget = found.rbegin(); widget != found.rend(); ++widget) {
        const UiProbe::Reach reach = UiProbe::TryReach(**widget);
        // A widget that is covered or out of reach is passed over for an earlier match.
        if (reach.result != UiProbe::Reach::Result::Reached) continue;
        TapScreen(reach.point);
        Wait(kWindowFade);
        return true;
    }
    return false;
}

/// Answers, closes or leaves one thing. No button that loads or restarts a game counts as a way out.
bool Monkey::ClearOneObstacle() {
    if (!Cursor::IsLocked()) PassDialogue();
    for (const Label& label :
         {Label("Enter", "进入"), Label("Return Home", "返回聚落"), Label("Withdraw", "撤回聚落"),
          Label("Leave", "离开"), Label("Collect All", "全部收取"), Label("Overview", "俯瞰"),
          Label("Keep it", "保留"), Label::Icon("ui/close")}) {
        if (TryClick(label)) return true;
    }
    return false;
}

void Monkey::ExpectWayOut() {
    // Earlier moves may have left keys or buttons held down.
    LetGo();
    // The reference becomes null once this battle is gone, which is how the loop knows that he has
    // left it.
    const Ref<BattleManager> battle = BattleManager::Get();
    const bool in_battle = battle != nullptr;
    for (int attempt = 0; attempt < kMostObstacles; ++attempt) {
        ArmWatchdog();
        const TheGame* game = TheGame::Get();
        if (in_battle ? !battle : !game || !game->IsPaused()) return;
        if (ClearOneObstacle()) continue;
        const TheGame* still = TheGame::Get();
        // The clock stands still though the menu is not open, so a speed key is tried instead of
        // Escape. In a text field the digit would only be typed, so Escape is pressed there.
        const bool stopped = still && !still->paused && still->speed_multiplier == 0;
        Press(stopped && !Input::IsTyping() ? Key::Digit1 : Key::Escape);
        Wait(kWindowFade);
    }
    const TheGame* game = TheGame::Get();
    // Each failed attempt waits at least for one fade, so 80 of them give the game 32 seconds or
    // more to let go.
    GiveUp(game ? fmt::format("The pause has no end (menu: {}, window or story: {}, speed: {})", game->paused,
                              game->IsScriptPaused(), game->speed_multiplier)
                : "The battle cannot be left");
}

bool Monkey::TryRaid() {
    ExpectWayOut();
    // The clock may run with windows still open, and these could cover the map button.
    for (int attempt = 0; attempt < kMostObstacles && TheGame::Get() && ClearOneObstacle();) ++attempt;
    if (!TheGame::Get() || !TryClick({"World", "地图"})) return false;

    std::vector<CityData*> cities = CityData::GetAll();
    chance.Shuffle(cities);
    for (const CityData* city : cities) {
        // The clicks on the city before may have closed the map or changed the scene.
        if (!MapPanel::Get()) return false;
        TryClick(Label::Icon("cities/" + city->id).In(*MapPanel::Get()->Object().FindChild("Map")).Nth(0));
        if (!TryClick({"Raid", "劫掠"})) continue;
        if (!TryClick({"March", "出征"})) continue;
        while (OneIn(2)) Fidget();  // the colony goes on behind the loading screen
        for (int second = 0; second < 30 && TheGame::Get() && !TryClick({"Enter", "进入"}); ++second) Wait(1);
        // Once the march has begun no other city is tried, even if the loading screen was not
        // passed within its 30 rounds.
        return BattleManager::Get() != nullptr;
    }
    return false;
}

void Monkey::SaveNow() {
    EXPECT_TRUE(TheGame::Get()->Save(chance.Pick(kSaveNames)));
    if (OneIn(4)) {
        EXPECT_TRUE(TheGame::Load());
    }
    WaitFrames();
}

void Monkey::LoadNow() {
    const char* name = chance.Pick(kSaveNames);
    // The name may not have been used yet, which is no failure.
    if (!SaveData::HasSave(name)) return;
    EXPECT_TRUE(TheGame::Load(name));
    WaitFrames();
}

void Monkey::Relaunch() {
    Start();
}

void Monkey::Prosper() {
    MakeProsperous(chance);
}

void Monkey::SkipToMidnight() {
    // 0.05 hours is three minutes before midnight, so the day turns in ordinary play.
    SaveData::Get()->day_time = TheGame::kHoursPerDay - 0.05f;
}

void Monkey::StartAnyEvent() {
    if (EventTrigger* event = chance.Pick(EventTrigger::GetAll())) event->Trigger();
}

}  // namespace Marrowvale
