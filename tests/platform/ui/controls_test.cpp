/*
 * Works the kit's controls through injected mouse, finger, wheel and key input and checks what
 * they report. A test first calls Show, which sets the canvas that At, The and CountClicks look
 * in, then injects input and lets frames run so that the widgets receive it. Clicks and submits
 * are counted in `clicks`, which a test may reset between steps. Where a widget must also be
 * reachable by a player, UiProbe is asked as well.
 */
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_probe.h"
#include "ui_fixture.h"

namespace Marrowvale {
namespace {

// Writes each pointer event it hears as a word with a space after it, so that one string
// comparison checks both which events came and in what order.
class Recorder : public Component, public HoverListener, public PressListener {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class ControlsTest : public UiFixture {
protected:
    // Needs a canvas from Show. All buttons connected here share one counter, so a test with
    // several of them sees only the sum.
    void CountClicks(std::string_view name) {
        The<Button>(name).onClick.Connect(canvas, [this] { ++clicks; });
    }
    // Both halves of the stroke are injected before a frame runs, so the frames that follow must
    // deal with a press and a release that arrive together.
    static void Tap(Key key) {
        Input::Inject::KeyDown(key);
        Input::Inject::KeyUp(key);
        RunFor(3 * kFrame);
    }
    static void Type(std::string text) {
        Input::Inject::Text(std::move(text));
        Step();
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ListenersHearTheMouseAndFingersThroughTheirChildren) {
    Show("{Slot: {extends: ui/kit/slot, anchor: center, with: {icon: ui/knob}}}");
    auto& recorder = At("Slot").Object().AddComponent<Recorder>();
    // The press lands on the icon, a child of the slot, but the recorder sits on the slot itself.
    // The release still reaches the slot after the pointer has left it, though without a click.
    Press(Middle("Icon"));
    MoveTo({5, 5});
    Release();
    EXPECT_EQ(std::exchange(recorder.heard, ""), "enter down exit up ");

    Input::Inject::FingerDown(1, Middle("Icon"));
    Input::Inject::FingerUp(1);
    RunFor(4 * kFrame);
    // A finger has no place once it is lifted, so unlike the mouse it ends with an exit.
    EXPECT_EQ(recorder.heard, "enter down up click exit ");
}

TEST_F(ControlsTest, ButtonAnswersOnlyWhenItCanBeUsedAndReached) {
    Show("{Group: {CanvasGroup: {}, children: {B: {extends: ui/kit/button, anchor: center}}}}");
    CountClicks("B");
    const auto answers = [&] {
        // The forecast is taken before the click, since the click itself could change the state.
        // It has to agree with what the click then does.
        const bool foreseen = UiProbe::TryReach(At("B")).result == UiProbe::Reach::Result::Reached;
        Click({960, 540});
        EXPECT_EQ(foreseen, clicks == 1);
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(answers());
    The<Button>("B").SetInteractable(false);
    EXPECT_FALSE(answers());
    // A disabled button still catches the pointer, so nothing behind it is reached. A group that
    // blocks no rays, below, lets the pointer through.
    EXPECT_TRUE(Ui::IsPointerOverWidget());
    The<Button>("B").SetInteractable(true);

    The<CanvasGroup>("Group").SetBlocksRays(false);
    EXPECT_FALSE(answers());
    EXPECT_FALSE(Ui::IsPointerOverWidget());
    The<CanvasGroup>("Group").SetBlocksRays(true);

    // This solid image fills a canvas sorted below the fixture's and changes nothing. The next is
    // sorted above it and takes the click.
    Spawn("{Canvas: {sort_order: -1}, Image: {solid: true}}");
    EXPECT_TRUE(answers());
    Spawn("{Canvas: {sort_order: 1}, Image: {solid: true}}");
    EXPECT_FALSE(answers());
}

TEST_F(ControlsTest, WidgetMayBeDestroyedInTheMiddleOfAPress) {
    Show("{S: {extends: ui/kit/slider, anchor: center}}");
    Press(Middle("S"));
    MoveTo({1000, 540});
    // The slider is destroyed while it holds the press, so the move and the release that follow
    // have to manage without it.
    canvas->Destroy();
    MoveTo({1010, 540});
    Release();
    EXPECT_FALSE(Ui::IsPointerOverWidget());
}

TEST_F(ControlsTest, ListScrollsByDragWheelAndBarAndADragIsNoClick) {
    Show(
        "{List: {extends: ui/kit/scroll, anchor: center, size: [300, 200], children: {B: {extends: "
        "ui/kit/button, count: 20}}}}");
    auto& list = The<ScrollView>("List");
    CountClicks("B1");
    CountClicks("B5");
    Click(Middle("B5"));  // clipped away
    Press(Middle("B1"));
    MoveTo(Middle("B1") + Vector2{0, 50});
    // The pointer rests before it lets go, and the list must then stand at exactly the 50 units of
    // the drag.
    RunFor(0.5f);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list.Scrolled(), 50);

    // Each turn asks the probe how far the wheel must go to bring B5 into view. The limit of ten
    // ends the loop if the list never gets there.
    for (int turns = 0; turns < 10 && UiProbe::TryReach(At("B5")).wheel != 0; ++turns) {
        Input::Inject::Wheel({0, UiProbe::TryReach(At("B5")).wheel});
        Step();
    }
    Click(Middle("B5"));
    EXPECT_EQ(clicks, 1);

    // The list spans x 810 to 1110 and y 440 to 640, so x = 1105 is on the bar at its right edge.
    // The drag ends well below the list, and the offset must stop at the end of the range.
    Press({1105, 590});
    MoveTo({1105, 300});
    Release();
    EXPECT_EQ(list.Scrolled(), list.Range());
    // With these children hidden the rest fits the view, so the offset has to fall back to 0.
    for (int i = 2; i < 20; ++i) At("List").Object().Child(i).SetActive(false);
    EXPECT_EQ(list.Scrolled(), 0);
}

TEST_F(ControlsTest, ToggleAndSliderReportChanges) {
    Show(
        "{T: {extends: ui/kit/toggle, anchor: left}, S: {extends: ui/kit/slider, anchor: center, Slider: "
        "{max: 10, whole_numbers: true}}}");
    Click(Middle("T"));
    EXPECT_TRUE(At("Mark").IsShown());

    std::vector<float> values;
    The<Slider>("S").onValueChanged.Connect(canvas, [&](float value) { values.push_back(value); });
    Press(Middle("S"));
    MoveTo({1900, 100});
    Release();
    // The middle of 0 to 10 gives 5, and a drag far past the end is held at 10. The release
    // changes nothing and so reports nothing.
    EXPECT_EQ(values, (std::vector<float>{5, 10}));
    EXPECT_FLOAT_EQ(Middle("Knob").x, At("Track").ScreenRect().max.x);
}

TEST_F(ControlsTest, DropdownOpensOnScreenOverItsNeighboursAndClosesOnAnyClick) {
    Show(
        "{D: {extends: ui/kit/dropdown, anchor: bottom, Dropdown: {options: [1, 2, 3]}}, Cover: {extends: "
        "ui/kit/button, anchor: bottom, size: 300, offset: [0, 48]}}");
    auto& dropdown = The<Dropdown>("D");
    Click(Middle("D"));
    EXPECT_EQ(UiProbe::Audit(), std::vector<std::string>{});
    Click(UiProbe::FindText("3").at(0)->ScreenRect().Center());
    // Values count from 0, so the third option is 2.
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(dropdown.IsOpen());

    Click(Middle("D"));
    Click({5, 500});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(UiProbe::ShownTexts(), std::vector<std::string>{"3"});
}

TEST_F(ControlsTest, InputFieldEditsByCharacterAndShowsComposition) {
    Show("{F: {extends: ui/kit/input, anchor: center, width: 200}}");
    auto& field = The<InputField>("F");
    Type("unheard");
    Click(Middle("F"));
    Type("a绿洲");
    // Left and Backspace work on characters of three bytes each: the caret steps over 洲 and 绿 is
    // deleted, which leaves the caret after the a.
    Tap(Key::Left);
    Tap(Key::Backspace);
    Input::Inject::Composition("sha");
    Step();
    // The label shows the composition at the caret, but the field's own text leaves it out until
    // it is committed.
    EXPECT_EQ(The<Text>("F").GetText(), "asha洲");
    EXPECT_EQ(field.GetText(), "a洲");
    EXPECT_TRUE(Input::IsTyping());

    Input::Inject::Composition("");
    Type("a name far too long for the box");
    EXPECT_EQ(UiProbe::Audit(), std::vector<std::string>{});
    field.onSubmit.Connect(canvas, [this] { ++clicks; });
    Tap(Key::Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::IsTyping());

    Show("{N: {extends: ui/kit/input, anchor: top, InputField: {content: Integer, max_length: 4}}}");
    Click(Middle("N"));
    Type("-1x-2345");
    // The x and the second minus are refused, then 2 and 3 fill the field. The leading minus
    // counts towards the 4 characters, so 4 and 5 are dropped.
    EXPECT_EQ(The<InputField>("N").GetText(), "-123");
}

}  // namespace
}  // namespace Marrowvale
