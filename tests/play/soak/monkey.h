#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>

#include "platform/math/random.h"
#include "play/support/playtest.h"

namespace Marrowvale {

class Selectable;
class Widget;

/// A player with no plan, who presses whatever there is at whatever moment, and is drawn to what he has not
/// tried yet. The run's seed decides every move, so a failure can be repeated.
class Monkey : public Playtest {
protected:
    Monkey();

    /// Plays on from wherever the game is, and checks on it as he goes.
    void Romp(float seconds);
    /// One move, never a save, a load or a gift.
    void Fidget();
    /// Fails on a transform or a saved number that is not finite.
    void ExpectFinite();
    /// From a colony, by the world map and the loading screen. False where something stands in the way.
    bool TryRaid();
    /// Plays as one who wants to get on. Fails unless the colony's clock then runs, or the battle is left.
    void ExpectWayOut();
    /// Ends the process if this much processor time passes before the next call.
    static void ArmWatchdog(int seconds = kLongestMove);

    void TearDown() override;

    Random chance;
    std::set<std::string> scenes;   // that he has been in
    std::set<std::string> windows;  // that he has seen, by class

private:
    static constexpr int kLongestMove = 60;

    struct Move {
        int weight;
        void (Monkey::*make)();
    };

    void MakeOneOf(std::span<const Move> moves);
    void LookAround();
    void MoveOn();
    bool OneIn(int times) { return chance.Range(0, times) == 0; }

    // What a player does.
    void ClickWidget();
    void ClickWidgetsInHaste();
    void ClickObject();
    void SendColonist();
    void ClickAnywhere();
    void DragAnywhere();
    void DragWidget();
    void PressAnyKey();
    void HoldAnyKey();
    void TypeNonsense();
    void Scroll();
    void UseFingers();
    void LookAbout();
    void Linger();
    void DisturbWindow();
    void LetGo();

    // What befalls a colony.
    void SaveNow();
    void LoadNow();
    void Relaunch();
    void Prosper();
    void SkipToMidnight();
    void StartAnyEvent();
    void GoRaiding() { TryRaid(); }

    Vector2 AnyPixel();
    std::optional<Vector2> PickWidget();
    void Poke(Vector2 pixel, MouseButton button = MouseButton::Left);
    void PokeObject(const Selectable& object, MouseButton button);
    bool TryClick(const Label& label);
    bool ClearOneObstacle();

    std::map<std::string, int> presses;  // by the widget's path
    std::string stay;                    // the scene that he is in
    double stay_began = 0;
    double played = 0;
    int moves_made = 0;
};

}  // namespace Marrowvale
