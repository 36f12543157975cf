/*
 * Holds the moves of the random player, from single clicks to whole gestures, and the weighted
 * table that Fidget draws them from. Moves aimed at the interface go through PickWidget, which
 * favours what has been pressed least, and many clicks end in Poke, which chooses between mouse
 * and touch. Some moves send raw input events, so that several can fall into one frame. Keys,
 * buttons and frame times outlast the move that set them and colour the ones that follow.
 */
#include "core/services/the_camera.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_probe.h"
#include "platform/ui/widget.h"
#include "play/soak/monkey.h"
#include "units/colonists/colonist.h"
#include "world/construction/construction.h"
#include "world/economy/trader.h"
#include "world/objects/selectable.h"

namespace Marrowvale {
namespace {

namespace Inject = Input::Inject;

// An entry that is listed twice is drawn twice as often: Escape comes up in 2 of 19 draws. The
// tables of held keys, buttons and frame times work the same way.
constexpr Key kCommonKeys[] = {Key::Escape, Key::Escape, Key::Space,  Key::Return, Key::Tab,
                               Key::V,      Key::E,      Key::F,      Key::Q,      Key::R,
                               Key::F1,     Key::F2,     Key::F3,     Key::F4,     Key::Digit0,
                               Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit3};
constexpr Key kHeldKeys[] = {Key::W, Key::W, Key::A,         Key::S,
                             Key::D, Key::Q, Key::LeftShift, Key::LeftControl};
constexpr MouseButton kButtons[] = {MouseButton::Left,  MouseButton::Left,  MouseButton::Left,
                                    MouseButton::Right, MouseButton::Right, MouseButton::Middle};
// Text that number fields, names and markup may stumble over: the largest 32-bit integer, a number
// too long for one, a path that climbs out of its folder, format signs and a lone space.
constexpr const char* kNonsense[] = {"0",           "7",        "-1",   "2147483647", "-99999999999",
                                     "wood",        "spearman", "coin", "绿洲",       "../a",
                                     "<icon=none>", "<b>{}%s",  " ",    "1e9"};
constexpr Resolution kSizes[] = {{1920, 1080}, {1280, 720}, {1280, 1024}, {2560, 1080}};
constexpr float kFrameTimes[] = {1.0f / 60, 1.0f / 30, 1.0f / 30, Time::kLongestFrame};
constexpr int kFingers = 3;

bool TakesPresses(const Widget& widget) {
    // A press on a label or picture may be handed to a parent. Only the widget that receives the
    // press itself counts, so one button is not entered several times.
    return PointerRouter::PressTarget(&widget) == &widget.Object();
}

}  // namespace

void Monkey::Fidget() {
    // The weights add up to 105, so a plain click on a widget makes up three moves in seven.
    static constexpr Move kMoves[] = {
        {45, &Monkey::ClickWidget}, {6, &Monkey::ClickWidgetsInHaste}, {10, &Monkey::ClickObject},
        {3, &Monkey::SendColonist}, {10, &Monkey::ClickAnywhere},      {3, &Monkey::DragAnywhere},
        {2, &Monkey::DragWidget},   {9, &Monkey::PressAnyKey},         {3, &Monkey::HoldAnyKey},
        {2, &Monkey::Scroll},       {3, &Monkey::UseFingers},          {2, &Monkey::LookAbout},
        {4, &Monkey::Linger},       {1, &Monkey::DisturbWindow},       {2, &Monkey::LetGo}};
    // Typing comes on top of the move below and is not counted as one.
    if (Input::IsTyping() && OneIn(2)) TypeNonsense();
    MakeOneOf(kMoves);
}

Vector2 Monkey::AnyPixel() {
    // Values in braces are worked out from left to right, so x takes its draw before y and a seed
    // gives the same pixel again.
    return {chance.Value() * Screen::Size().x, chance.Value() * Screen::Size().y};
}

/// Each widget within reach draws a lot, which is the worse the more often it has been pressed.
std::optional<Vector2> Monkey::PickWidget() {
    std::multimap<float, Widget*> lots;
    for (Widget* widget : Ui::ShownWidgets()) {
        if (!TakesPresses(*widget)) continue;
        // Counted by path, so a widget that is built anew under the same path keeps its count. One
        // not seen before starts at zero.
        const auto worn = static_cast<float>(presses[widget->Object().Path()]);
        // A fresh widget draws between 0 and 1, one pressed nine times between 0 and 10. The map
        // sorts the lots, and the lowest is tried first.
        lots.emplace(chance.Value() * (1 + worn), widget);
    }
    for (const auto& [lot, widget] : lots) {
        const UiProbe::Reach reach = UiProbe::TryReach(*widget);
        if (reach.result != UiProbe::Reach::Result::Reached) continue;
        // Counts each pick, even when the caller only scrolls or drags there. Widgets that could
        // not be reached are not counted.
        ++presses[widget->Object().Path()];
        return reach.point;
    }
    return std::nullopt;
}

void Monkey::Poke(Vector2 pixel, MouseButton button) {
    // With the cursor locked, a left press is always sent as a tap.
    if (button == MouseButton::Left && (OneIn(3) || Cursor::IsLocked())) return TapScreen(pixel);
    ClickScreen(pixel, button);
}

void Monkey::PokeObject(const Selectable& object, MouseButton button) {
    const Vector3 point = object.Position() + Vector3::Up() * 0.5f;
    // The camera has to move before the point is projected, or the pixel would belong to the old
    // view.
    TheCamera::Get()->MoveToTarget(object.Position());  // steering there would take up most of the run
    const Vector3 seen = Camera::Main()->WorldToScreenPoint(point);
    Poke({seen.x, seen.y}, button);
}

void Monkey::ClickWidget() {
    if (const std::optional<Vector2> pixel = PickWidget())
        Poke(*pixel, OneIn(12) ? MouseButton::Right : MouseButton::Left);
    WaitFrames(chance.Range(1, 8));
}

/// Faster than windows fade, and with a key in the same frame.
void Monkey::ClickWidgetsInHaste() {
    std::optional<Vector2> pixel;
    for (int clicks = chance.Range(2, 5); clicks > 0; --clicks) {
        // Half of the later clicks stay on the old spot, even if its window has begun to close.
        if (!pixel || OneIn(2)) pixel = PickWidget();
        Inject::MouseMove(pixel.value_or(Vector2{}));
        Inject::ButtonDown(MouseButton::Left);
        WaitFrames();
        Inject::ButtonUp(MouseButton::Left);
        if (OneIn(3)) {
            const Key key = chance.Pick(kCommonKeys);
            // Down and up come without a frame between them, so the game must take both at once,
            // together with the button's release.
            Inject::KeyDown(key);
            Inject::KeyUp(key);
        }
        WaitFrames();
    }
}

void Monkey::ClickObject() {
    if (!TheCamera::Get() || Selectable::GetAll().empty()) return ClickAnywhere();
    if (OneIn(2)) TryClick({"Unselect", "取消选择"});
    // Asked again because the click above lets time pass, in which the colony may have been left.
    if (!TheCamera::Get()) return;
    // Trees and rocks far outnumber what was built or born.
    const MVObject* made = OneIn(5) ? nullptr : chance.Pick(MVObject::GetAll());
    const Selectable* object = made ? made->GetSelectable() : chance.Pick(Selectable::GetAll());
    // What was picked may have nothing to select.
    if (object) PokeObject(*object, chance.Pick(kButtons));
}

/// To one of the buildings that open a window when he gets there.
void Monkey::SendColonist() {
    if (!TheCamera::Get() || Colonist::GetAll().empty()) return;
    std::vector<Ref<Selectable>> places;
    for (const Construction* building : Construction::GetAll()) {
        if (building->GetComponent<Dealer>()) places.emplace_back(building->GetSelectable());
    }
    const Ref<Selectable> place = chance.Pick(places);
    Colonist* colonist = chance.Pick(Colonist::GetAll());
    if (!place) return;
    // Only the one colonist should be selected when the right click gives the order.
    Selectable::UnselectAll();
    colonist->GetSelectable()->Select();
    PokeObject(*place, MouseButton::Right);
    // Gives him time to walk there and the window time to open.
    Linger();
}

void Monkey::ClickAnywhere() {
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // worked out, and the seed must lead to the same draws everywhere. DragAnywhere does the same.
    const Vector2 pixel = AnyPixel();
    Poke(pixel, chance.Pick(kButtons));
}

void Monkey::DragAnywhere() {
    const Vector2 from = AnyPixel();
    const Vector2 to = AnyPixel();
    OneIn(2) ? Swipe(from, to) : DragScreen(from, to, chance.Pick(kButtons));
}

void Monkey::DragWidget() {
    const Vector2 from = PickWidget().value_or(Vector2{});
    DragScreen(from, OneIn(2) ? PickWidget().value_or(from) : AnyPixel());
}

void Monkey::PressAnyKey() {
    const auto any = static_cast<Key>(chance.Range(1, static_cast<int>(Key::Other)));
    Press(OneIn(3) ? any : chance.Pick(kCommonKeys));
}

/// It stays down through the moves that follow.
void Monkey::HoldAnyKey() {
    OneIn(4) ? MouseDown(chance.Pick(kButtons)) : KeyDown(chance.Pick(kHeldKeys));
}

void Monkey::TypeNonsense() {
    // Backspace goes down up to eleven times before it comes up once, as it does when a held key
    // repeats.
    for (int erased = chance.Range(0, 12); erased > 0; --erased) Inject::KeyDown(Key::Backspace);
    Inject::KeyUp(Key::Backspace);
    Inject::Text(chance.Pick(kNonsense));
    WaitFrames(2);
}

void Monkey::Scroll() {
    MoveMouse(PickWidget().value_or(Screen::Size() / 2));
    // The upper bound is left out, so the wheel turns by -8 to 8 and favours neither direction.
    TurnWheel(chance.Range(-8, 9));
}

void Monkey::UseFingers() {
    for (int events = chance.Range(3, 16); events > 0; --events) {
        const int finger = chance.Range(0, kFingers);
        // Two fingers on one spot have no distance and no direction.
        const Vector2 pixel = OneIn(4) ? Screen::Size() / 2 : AnyPixel();
        // A finger may move without having touched, or touch twice, so the order of events is
        // often one that no hand would produce.
        OneIn(2) ? Inject::FingerDown(finger, pixel) : Inject::FingerMove(finger, pixel);
        if (OneIn(4)) Inject::FingerUp(finger);
        if (OneIn(2)) WaitFrames();
    }
    // No finger may stay down, or later moves would become gestures with several fingers.
    for (int finger = 0; finger < kFingers; ++finger) Inject::FingerUp(finger);
    WaitFrames();
}

void Monkey::LookAbout() {
    Inject::MouseMoveBy(chance.InsideCircle(600));
    WaitFrames();
}

void Monkey::Linger() {
    // The longest frame gets through the wait in the fewest steps. Afterwards a new frame time is
    // drawn, not the old one restored, so this is also where the pace of later moves changes.
    frame_time = Time::kLongestFrame;
    Wait(chance.Range(1.0f, 6.0f));
    frame_time = chance.Pick(kFrameTimes);
}

void Monkey::DisturbWindow() {
    const Resolution size = chance.Pick(kSizes);
    Screen::ReportSize(size.width, size.height);
    Inject::MouseLeave();
    WaitFrames();
}

void Monkey::LetGo() {
    Inject::Focus(false);
    // A frame has to pass between losing and regaining the focus, so that the game runs once
    // without it.
    WaitFrames();
    Inject::Focus(true);
    WaitFrames();
}

}  // namespace Marrowvale
