/*
 * Drives the engine's widgets, pointer and walking figures in a small fixture scene. One test
 * works through a form and checks what its answers change. The other drags a selection, then
 * follows a walker to its goal past a building.
 */
#include "platform/base/language.h"
#include "platform/ui/button.h"
#include "play/support/playtest.h"
#include "support/fixtures.h"

namespace Marrowvale {
namespace {

/// The engine alone, in a scene of its own that has no game in it.
class Platform : public Playtest {
protected:
    // The fixtures are handed over here because Start, in the tests, needs the scene to exist.
    Platform() {
        ProvideFixture("ui/widget_tour.yaml");
        ProvideFixture("scenes/Oasis.yaml");
    }
};

TEST_F(Platform, EveryKindOfWidgetAnswers) {
    Start("Oasis");
    Shot("ledger");

    TypeInto({"Name the settlement", "为聚落命名"}, Localize("Seven Wells", "七井"));
    Tap({"Keep a night watch", "夜间值守"});
    Click({"Well no. 111", "111号井"});
    Click({"Sow barley", "播种大麦"});
    Shot("choosing");
    Click({"Lie fallow", "休耕"});
    EXPECT_FALSE(CanClick({"Send a gift", "赠送礼物"}));
    Click({"Welcome them", "迎接商队"});

    EXPECT_TRUE(Sees({"Seven Wells", "七井"}));
    EXPECT_FALSE(Sees({"Sow barley", "播种大麦"}));
    EXPECT_FALSE(Scene::FindNamed("Watch")->GetComponent<Toggle>()->IsOn());
    WaitFor({"The gates are open", "城门已开"});
    Shot("answered");
}

TEST_F(Platform, AFigureWalksAroundTheBuildings) {
    Start("Oasis");
    Click(Label::Icon("ui/close"));
    Spawn("extends: fx/selection_box");
    MoveMouse(Reveal({-9, 0, 0}));
    MouseDown();
    MoveMouse(Reveal({0, 0, 4}));
    // Taken while the button is still down, so the selection box is in the picture.
    Shot("oasis");
    MouseUp();

    const SceneObject& walker = *Scene::FindNamed("Walker");
    const Vector3 mansion = Scene::FindNamed("Mansion")->Position();
    // Starts at infinity so that the first distance measured replaces it. The condition below
    // updates it each time it is asked, which records the nearest approach along the way.
    float closest = kInfinity;
    WaitUntil("the walker to pass the mansion", [&] {
        closest = std::min(closest, Distance(walker.Position(), mansion));
        return Distance(walker.Position(), {2, 0, 15}) < 0.5f;
    });
    // Reaching the goal is not enough: a straight line through the mansion would bring the
    // distance near zero.
    EXPECT_GT(closest, 3.5f);

    Hold(Key::Q, 1.5f);
    PanTo(walker.Position());
    TurnWheel(3);
    Shot("behind_the_mansion");
}

}  // namespace
}  // namespace Marrowvale
