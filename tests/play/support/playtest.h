#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/input/keys.h"
#include "play/support/label.h"
#include "support/scene_fixture.h"

namespace Marrowvale {

class Construction;
class Renderer;
class Zone;

/// The flags of the `playtests` program.
struct PlayOptions {
    std::uint64_t seed = 1;
    std::string language = "en";
    std::string user_dir;
    std::string shots;
    bool diary = false;
    float minutes = 2;
};

/// Plays the shipped game as a player does (docs/playtests.md). A test may read any state, but acts only
/// through the keys, mouse and fingers here. An action that a player could not carry out ends the test.
class Playtest : public SceneFixture {
public:
    static inline PlayOptions options;

    /// Launches the game in a scene. A second call is a quit and a new launch: only the user folder is kept.
    void Start(std::string_view scene = "StartGame");
    /// Clicks away the help that opens on a game's first day, if it shows. `Start` does so by itself.
    void CloseHelp();

    // Time is in real seconds, whatever speed the game is set to.
    void Wait(float seconds);
    void WaitFrames(int count = 1);
    /// `what` completes "waited for ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& done, float limit = 30);
    void WaitFor(const Label& label, float limit = 10);
    void WaitForScene(std::string_view scene, float limit = 60);

    static bool Sees(const Label& label);
    /// Whether a click would get through now, or after scrolling.
    static bool CanClick(const Label& label);

    // These give a window a moment to open, scroll to the widget, and fail if it is hidden, covered or
    // disabled.
    void Click(const Label& label, MouseButton button = MouseButton::Left);
    void Tap(const Label& label);
    /// Only gets ready for a click, and says where.
    Vector2 Reach(const Label& label);

    // Points of the world. The view is first steered to one that is off the screen or behind a widget.
    void ClickAt(Vector3 point, MouseButton button = MouseButton::Left);
    void RightClickAt(Vector3 point) { ClickAt(point, MouseButton::Right); }
    void TapAt(Vector3 point);
    void DragOver(Vector3 from, Vector3 to);
    /// Steers with W, A, S and D until the point is near the middle of the screen.
    void PanTo(Vector3 point);
    /// Only brings the point into the open, and says where it shows.
    Vector2 Reveal(Vector3 point);

    /// Picks a kind of building from the build menu, and gives the ghost that the player then holds.
    Construction& ChooseBuilding(std::string_view id);
    /// Builds it from the menu at `spot` or the nearest place that will do, and gives the new site.
    Construction& Build(std::string_view id, Vector3 spot);
    /// Lets go of the ghost in hand at `spot` or the nearest place that will do.
    void PlaceGhost(Construction& ghost, Vector3 spot);

    /// Marks a harvest zone from the bar, asks for that many workers, and closes its panel.
    Zone& MarkZone(Vector3 centre, int workers);

    // Through a colony's pause menu.
    void OpenSaves();
    /// Under the name on offer, and goes back to play.
    void SaveGame();
    /// The one that was saved last.
    void LoadGame();

    // Pixels from the bottom left.
    void MoveMouse(Vector2 pixel);
    void MouseDown(MouseButton button = MouseButton::Left);
    void MouseUp(MouseButton button = MouseButton::Left);
    void ClickScreen(Vector2 pixel, MouseButton button = MouseButton::Left);
    void DragScreen(Vector2 from, Vector2 to, MouseButton button = MouseButton::Left);
    /// Moves there and lets go within one frame, as a quick flick ends.
    void ReleaseAt(Vector2 pixel, MouseButton button = MouseButton::Left);
    void TurnWheel(int notches);

    void TapScreen(Vector2 pixel);
    void Swipe(Vector2 from, Vector2 to);
    // Two fingers, around the middle of the screen.
    void TwoFingerPan(Vector2 by) { MoveTwoFingers(by, 1, 0); }
    /// Above 1 the fingers spread.
    void Pinch(float factor) { MoveTwoFingers({}, factor, 0); }
    /// Counter-clockwise.
    void Twist(float degrees) { MoveTwoFingers({}, 1, degrees); }

    void Press(Key key);
    void Hold(Key key, float seconds);
    void KeyDown(Key key);
    void KeyUp(Key key);
    /// Into the field that has the keyboard.
    void Type(std::string text);
    /// Clicks a field, clears it and types.
    void TypeInto(const Label& field, std::string text);

    /// Clicks through what the story has to say, taking the last open choice each time. It leaves alone a
    /// window that is covered, and does nothing while a key or button is held.
    void PassDialogue();
    /// Clicks a choice of the story's message as often as a player must: a message takes no click in the
    /// moment that it opens, and the first while its words are still typed shows them whole.
    void Answer(const Label& choice);

    /// Names this step of the test: audits the layout at every screen shape, and with --shots draws it.
    void Shot(std::string_view name);

    /// Up to `Time::kLongestFrame`, which gets through a long wait three times as fast.
    float frame_time = 1.0f / 30;
    /// Unless this is set, starting, waiting, clicking and taking a shot all pass dialogue first.
    bool reads_dialogue = false;

protected:
    Playtest();
    ~Playtest() override;

    void TearDown() override;

    /// Before each message that `PassDialogue` clicks away.
    virtual void OnPassingMessage() {}

    /// Ends the test, saying what the screen shows.
    [[noreturn]] void GiveUp(const std::string& why) const;

private:
    void Launch();
    void SkipOpening();
    void PassUnreadDialogue() {
        if (!reads_dialogue) PassDialogue();
    }
    void Glide(const std::function<void(float progress)>& move);
    void MoveTwoFingers(Vector2 shift, float spread, float degrees);
    void Draw(std::string_view name);

    std::unique_ptr<Renderer> renderer;  // only with --shots
    std::string save_folder;
    std::string last_shot;
    int shot_count = 0;
};

}  // namespace Marrowvale
