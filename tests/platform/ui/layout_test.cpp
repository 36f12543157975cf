/*
 * Checks where widgets end up: inside a box, after changes, on screens of other shapes, and when
 * tied to a point in the world. Positions are read through ScreenRect, which is in pixels with y
 * growing upwards. On the fixture's screen a pixel is a canvas unit, so the sizes in the YAML can
 * be compared directly. Most tests read a position straight after a change, without a frame
 * between, so layout has to be brought up to date by the question itself.
 */
#include "platform/render/camera.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace Marrowvale {
namespace {

class LayoutTest : public UiFixture {
protected:
    /// Left, top, width and height within the top left of "Box", to the nearest unit.
    std::vector<int> Place(std::string_view name) const {
        const Rect box = At("Box").ScreenRect();
        const Rect rect = At(name).ScreenRect();
        // Screen y grows upwards, so the distance from the top is the box's upper edge minus the
        // widget's.
        return {RoundToInt(rect.min.x - box.min.x), RoundToInt(box.max.y - rect.max.y),
                RoundToInt(rect.Width()), RoundToInt(rect.Height())};
    }
};

TEST_F(LayoutTest, PlacesChildren) {
    struct Case {
        std::string box;
        std::vector<int> b;
    };
    // Some sums behind the numbers: for bottom_right, x is 400 - 20 - 5 - 1 = 374 and y is 100 -
    // 20 - 5 - 2 = 73, as a positive offset moves up. With grow 3, 330 units are left for 4
    // shares, so B gets 247.5, which rounds to 248. In the column, F is anchored and takes no
    // place, so B starts at 5 + 30 + 4 = 39. In the first grid three cells would need 140 of 130,
    // so two fit in a row and B is second in the second row.
    const Case cases[] = {
        {"size: [400, 100], padding: 10, children: {B: {}}", {10, 10, 380, 80}},
        {"size: [400, 100], children: {B: {anchor: bottom_right, size: 20, margin: 5, offset: [-1, 2]}}",
         {374, 73, 20, 20}},
        {"size: [400, 100], children: {B: {anchor: bottom, pivot: top, size: [50%, 30]}}",
         {100, 100, 200, 30}},
        {"size: [400, 100], row: 10, children: {A: {size: 50}, B: {size: [grow 3, 20]}, C: {width: grow}}",
         {60, 40, 248, 20}},
        {"size: [400, 100], row: 0, children: {A: {Widget: {width: grow, max_width: 50}}, B: {size: grow}}",
         {50, 0, 350, 100}},
        {"size: [400, 100], row: {justify: Stretch, align: End}, children: {A: {size: 50}, B: {size: 50}}",
         {350, 50, 50, 50}},
        {"width: 200, padding: 5, column: 4, children: {A: {height: 30}, F: {anchor: fill}, B: {height: 10}}",
         {5, 39, 190, 10}},
        {"width: 130, grid: 10, children: {A: {size: 40, count: 3}, B: {size: 40}}", {50, 50, 40, 40}},
        {"width: 210, grid: {gap: 10, columns: 2}, children: {A: {height: 40}, B: {}}", {110, 0, 100, 40}},
        // A list gives way to what must stay in view below it.
        {"height: 100, column: 0, children: {A: {ScrollView: {}, children: {L: {size: 500}}}, B: {height: "
         "30}}",
         {0, 70, 500, 30}},
    };
    for (const Case& each : cases) {
        Show("{Box: {anchor: center, " + each.box + "}}");
        EXPECT_EQ(Place("B"), each.b) << each.box;
    }
}

TEST_F(LayoutTest, FollowsChangesOfTextAndHierarchy) {
    Show(
        "{Box: {anchor: center, width: 200, column: 0, children: {A: {text: '1'}, B: {height: 10}, C: "
        "{height: 20}}}}");
    EXPECT_EQ(Place("B")[1], 30);
    The<Text>("A").SetText("Words enough to fill two lines");
    EXPECT_EQ(Place("B")[1], 60);

    At("A").Object().SetActive(false);
    EXPECT_EQ(Place("B")[1], 0);
    // The text changes while its widget is hidden, and the new height must count once it is shown
    // again.
    The<Text>("A").SetText("Short");
    At("A").Object().SetActive(true);
    EXPECT_EQ(Place("B")[1], 30);

    At("C").Object().SetSiblingIndex(0);
    At("A").Object().Destroy();
    // The destroyed child is given a frame to go. C, now first, then puts B at 20 and the box
    // shrinks to 20 + 10.
    Step();
    EXPECT_EQ(Place("B")[1], 20);
    EXPECT_EQ(At("Box").Size(), (Vector2{200, 30}));
}

TEST_F(LayoutTest, CanvasIsNeverSmallerThanItsReference) {
    Show("{Box: {anchor: top_right, size: 300}}");
    Screen::ReportSize(1280, 1024);
    // The scale is the smaller of 1280 / 1920 and 1024 / 1080, here 2/3, so the canvas is 1024 /
    // (2/3) = 1536 high and the box of 300 covers 200 pixels.
    EXPECT_NEAR(Canvas::Size().y, 1536, 0.01);
    EXPECT_NEAR(Distance(At("Box").ScreenRect().min, {1080, 824}), 0, 0.01);
    Screen::ReportSize(5120, 2160);
    EXPECT_EQ(At("Box").ScreenRect().min, (Vector2{4520, 1560}));
    // At scale 2 the canvas is 2560 by 1080 units, and canvas coordinates start from its centre.
    EXPECT_EQ(At("Box").CanvasRect().max, (Vector2{1280, 540}));
}

TEST_F(LayoutTest, WorldBarFollowsItsObjectAndHidesBehindTheCamera) {
    const auto& camera = Scene::Create("Eye").AddComponent<Camera>();
    SceneObject& bar = Spawn("{extends: ui/kit/world_bar, position: [2, 1, 10]}");
    const Vector3 seen = camera.WorldToScreenPoint(bar.Position());
    EXPECT_NEAR(Distance(Widget::Of(bar).ScreenRect().Center(), {seen.x, seen.y}), 0, 0.01);
    // The bar is drawn but does not catch the pointer.
    EXPECT_EQ(Ui::WidgetAt({seen.x, seen.y}), nullptr);

    DrawList list;
    Ui::Draw(list);
    EXPECT_FALSE(list.Items().empty());
    bar.SetPosition({0, 0, -10});
    // The same list is used again, so Draw has to replace its contents for the list to come out
    // empty.
    Ui::Draw(list);
    EXPECT_TRUE(list.Items().empty());
}

}  // namespace
}  // namespace Marrowvale
