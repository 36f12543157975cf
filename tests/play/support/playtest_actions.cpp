#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_probe.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

namespace Inject = Input::Inject;
using Result = UiProbe::Reach::Result;

constexpr float kPatience = 2;  // seconds that a player waits for a widget
constexpr int kMostNotches = 400;
constexpr int kGlideFrames = 12;
constexpr float kEdgeMargin = 24;  // pixels; clear of the band that scrolls the view
constexpr float kFingerReach = 150;
constexpr float kLongestPan = 60;
constexpr float kNearEnough = 2;
constexpr float kCameraRest = 0.6f;
constexpr int kLongestField = 64;

/// The frontmost match that can be clicked, or else one that can be scrolled to, or else why not.
UiProbe::Reach BestReach(const Label& label) {
    UiProbe::Reach best{.reason = "nothing shows it"};
    for (Widget* widget : label.Find()) {
        const auto rank = [](Result result) {
            return result == Result::Reached ? 2 : int{result == Result::ScrolledAway};
        };
        UiProbe::Reach reach = UiProbe::TryReach(*widget);
        if (rank(reach.result) >= rank(best.result)) best = std::move(reach);
    }
    return best;
}

/// A list that shows only the rows in its view makes the rest when it scrolls to them. When nothing shows the
/// label, a player reads on down the lists on the screen, a notch at a time from where each stands to its
/// end, as one does a list that opens at its start. A row that should be in view, or above it, is not found
/// this way: what the player has been shown decides where he looks.
class ListHunt {
public:
    /// Turns the wheel once more over a list that may still hide the label; false once all were looked
    /// through.
    bool Step() {
        if (lists.empty() && !begun) Begin();
        while (!lists.empty()) {
            ScrollView* list = Current();
            if (!list || list->Scrolled() >= list->Range() - 0.5f) {
                lists.erase(lists.begin());
                continue;
            }
            Inject::MouseMove(list->GetWidget().GetAppearance().rect.Center());
            Inject::Wheel({0, -1.0f});
            return true;
        }
        return false;
    }

private:
    void Begin() {
        begun = true;
        for (Widget* widget : Ui::ShownWidgets()) {
            auto* list = widget->GetComponent<ScrollView>();
            if (!list || list->IsHorizontal() || list->Range() <= 0) continue;
            // Only a list that the pointer can get to: one that no window covers.
            const Widget* under = Ui::WidgetAt(widget->GetAppearance().rect.Center());
            if (under && under->Object().IsWithin(widget->Object())) lists.emplace_back(&widget->Object());
        }
    }

    ScrollView* Current() const {
        SceneObject* object = lists.front().Get();
        return object ? object->GetComponent<ScrollView>() : nullptr;
    }

    std::vector<Ref<SceneObject>> lists;
    bool begun = false;
};

/// Where the point shows, unless it is off the screen or behind a widget.
std::optional<Vector2> OpenPixel(Vector3 point) {
    if (!Camera::Main()) return std::nullopt;
    const Vector3 seen = Camera::Main()->WorldToScreenPoint(point);
    const Vector2 pixel{seen.x, seen.y};
    const Vector2 margin{kEdgeMargin, kEdgeMargin};
    const bool open =
        seen.z > 0 && Rect{margin, Screen::Size() - margin}.Contains(pixel) && !Ui::WidgetAt(pixel);
    return open ? std::optional(pixel) : std::nullopt;
}

/// From what lies in the middle of the screen to the point: x to the right and y ahead.
Vector2 WayTo(Vector3 point) {
    const SceneObject& eye = Camera::Main()->Object();
    const Vector3 way = point - Ray{eye.Position(), eye.Forward()}.HitLevel(point.y).value_or(eye.Position());
    return {Dot(way, eye.Right().Flat().Normalized()), Dot(way, eye.Forward().Flat().Normalized())};
}

void SetKey(Key key, bool down) {
    if (down != Input::IsHeld(key)) (down ? Inject::KeyDown : Inject::KeyUp)(key);
}

void Steer(Vector2 way) {
    SetKey(Key::W, way.y > kNearEnough);
    SetKey(Key::S, way.y < -kNearEnough);
    SetKey(Key::D, way.x > kNearEnough);
    SetKey(Key::A, way.x < -kNearEnough);
}

std::string Spell(Vector3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

}  // namespace

bool Playtest::CanClick(const Label& label) {
    const Result result = BestReach(label).result;
    return result == Result::Reached || result == Result::ScrolledAway;
}

Vector2 Playtest::Reach(const Label& label) {
    std::optional<Vector2> last_point;
    int notches = 0;
    ListHunt hunt;
    for (double end = Time::Now() + kPatience;; WaitFrames()) {
        PassUnreadDialogue();
        const UiProbe::Reach reach = BestReach(label);
        if (reach.result == Result::ScrolledAway && ++notches <= kMostNotches) {
            Inject::MouseMove(reach.point);
            Inject::Wheel({0, reach.wheel});
            end = Time::Now() + kPatience;
        } else if (label.Find().empty() && Time::Now() >= end - kPatience / 2 && hunt.Step()) {
            end = Time::Now() + kPatience / 2;
        }
        const bool out_of_patience = Time::Now() >= end;
        if (reach.result == Result::Reached) {
            // A widget that is still sliding would be gone from under the click.
            if (out_of_patience || (last_point && Distance(*last_point, reach.point) < 1)) return reach.point;
            last_point = reach.point;
        } else if (out_of_patience) {
            GiveUp(fmt::format("Cannot click {}: {}", label.Describe(), reach.reason));
        }
    }
}

void Playtest::Click(const Label& label, MouseButton button) {
    ClickScreen(Reach(label), button);
}
void Playtest::Tap(const Label& label) {
    TapScreen(Reach(label));
}

void Playtest::ClickAt(Vector3 point, MouseButton button) {
    ClickScreen(Reveal(point), button);
}
void Playtest::TapAt(Vector3 point) {
    TapScreen(Reveal(point));
}

void Playtest::DragOver(Vector3 from, Vector3 to) {
    if (!OpenPixel(from) || !OpenPixel(to)) PanTo(Lerp(from, to, 0.5f));
    const std::optional<Vector2> start = OpenPixel(from);
    const std::optional<Vector2> end = OpenPixel(to);
    if (!start || !end) GiveUp(fmt::format("Cannot see both {} and {}", Spell(from), Spell(to)));
    DragScreen(*start, *end);
}

void Playtest::PanTo(Vector3 point) {
    if (!Camera::Main()) GiveUp("There is no camera to steer");
    const auto arrived = [point] {
        const Vector2 way = WayTo(point);
        Steer(way);
        return std::abs(way.x) <= kNearEnough && std::abs(way.y) <= kNearEnough;
    };
    // Short frames, so that the view cannot jump across the goal.
    const float usual_frame = std::exchange(frame_time, kFrame);
    WaitUntil("the view to reach " + Spell(point), arrived, kLongestPan);
    Wait(kCameraRest);
    frame_time = usual_frame;
}

Vector2 Playtest::Reveal(Vector3 point) {
    PassUnreadDialogue();
    if (!OpenPixel(point)) PanTo(point);
    const std::optional<Vector2> pixel = OpenPixel(point);
    if (!pixel) GiveUp(fmt::format("A widget covers {}", Spell(point)));
    return *pixel;
}

void Playtest::MoveMouse(Vector2 pixel) {
    Inject::MouseMove(pixel);
    WaitFrames();
}

void Playtest::MouseDown(MouseButton button) {
    Inject::ButtonDown(button);
    WaitFrames(2);
}

void Playtest::MouseUp(MouseButton button) {
    Inject::ButtonUp(button);
    WaitFrames(2);
}

void Playtest::ClickScreen(Vector2 pixel, MouseButton button) {
    Inject::MouseMove(pixel);
    MouseDown(button);
    MouseUp(button);
}

void Playtest::DragScreen(Vector2 from, Vector2 to, MouseButton button) {
    Inject::MouseMove(from);
    MouseDown(button);
    Glide([&](float progress) { Inject::MouseMove(Lerp(from, to, progress)); });
    MouseUp(button);
}

void Playtest::ReleaseAt(Vector2 pixel, MouseButton button) {
    Inject::MouseMove(pixel);
    MouseUp(button);
}

void Playtest::TurnWheel(int notches) {
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        Inject::Wheel({0, notches > 0 ? 1.0f : -1.0f});
        WaitFrames();
    }
}

void Playtest::TapScreen(Vector2 pixel) {
    Inject::FingerDown(0, pixel);
    WaitFrames(2);
    Inject::FingerUp(0);
    WaitFrames(2);
}

void Playtest::Swipe(Vector2 from, Vector2 to) {
    Inject::FingerDown(0, from);
    WaitFrames(2);
    Glide([&](float progress) { Inject::FingerMove(0, Lerp(from, to, progress)); });
    Inject::FingerUp(0);
    WaitFrames(2);
}

void Playtest::MoveTwoFingers(Vector2 shift, float spread, float degrees) {
    const auto place = [&](auto inject, float progress) {
        const float angle = Radians(degrees * progress);
        const Vector2 middle = Screen::Size() / 2 + shift * progress;
        const Vector2 arm =
            Vector2{std::cos(angle), std::sin(angle)} * (kFingerReach * Lerp(1, spread, progress));
        inject(0, middle - arm);
        inject(1, middle + arm);
    };
    place(Inject::FingerDown, 0);
    WaitFrames(2);
    Glide([&](float progress) { place(Inject::FingerMove, progress); });
    Inject::FingerUp(1);
    Inject::FingerUp(0);
    WaitFrames(2);
}

void Playtest::Glide(const std::function<void(float)>& move) {
    for (int frame = 1; frame <= kGlideFrames; ++frame) {
        move(static_cast<float>(frame) / kGlideFrames);
        WaitFrames();
    }
    WaitFrames();
}

void Playtest::Press(Key key) {
    Hold(key, frame_time);
}

void Playtest::Hold(Key key, float seconds) {
    Inject::KeyDown(key);
    Wait(seconds);
    KeyUp(key);
}

void Playtest::KeyDown(Key key) {
    Inject::KeyDown(key);
    WaitFrames();
}

void Playtest::KeyUp(Key key) {
    Inject::KeyUp(key);
    WaitFrames();
}

void Playtest::Type(std::string text) {
    if (!Input::IsTyping()) GiveUp(fmt::format("Cannot type \"{}\": no field has the keyboard", text));
    Inject::Text(std::move(text));
    WaitFrames(2);
}

void Playtest::TypeInto(const Label& field, std::string text) {
    Click(field);
    Press(Key::End);
    for (int repeat = 0; repeat < kLongestField; ++repeat) Inject::KeyDown(Key::Backspace);
    Inject::KeyUp(Key::Backspace);
    WaitFrames(2);
    Type(std::move(text));
}

}  // namespace Marrowvale
