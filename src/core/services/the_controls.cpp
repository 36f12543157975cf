/*
 * Polls the keyboard and pointer into fields that hold for the frame, then raises signals for menu
 * keys, clicks and releases. An update clears the key fields first, then reads keys, then the
 * mouse, then handles clicks, so listeners see this frame's values. A left press in select mode
 * opens a drag, holding the button moves its end, and the release turns it into a box or a single
 * selection. Mode changes all pass through ChangeMode, which keeps the mode, the ghost and the
 * selection in step.
 */
#include "core/services/the_controls.h"

#include "core/game/the_game.h"
#include "core/services/physics_tool.h"
#include "core/services/the_camera.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"
#include "platform/ui/ui.h"
#include "world/construction/buildable.h"
#include "world/objects/selectable.h"

namespace Marrowvale {
namespace {

constexpr float kRayLength = 1000;
constexpr float kPickRange = 999;
constexpr float kSmallestBox = 1;

using Input::HeldAxis;

/// From -1 at the near edge through 0 between the bands to 1 at the far edge.
float EdgePush(float pointer, float size, float band) {
    // With a size of 1920 and a band of 10, a pointer at 1915 gives 0.5 and one at 0 gives -1.
    // Beyond the edge the push fades again, and is 0 once the pointer is a whole band outside.
    return Clamp01(1 - std::abs(size - pointer) / band) - Clamp01(1 - std::abs(pointer) / band);
}

}  // namespace

void TheControls::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("enable", enable);
    fields("action_key", action_key);
    fields("build_rotate_left_key", build_rotate_left_key);
    fields("build_rotate_right_key", build_rotate_right_key);
    fields("viewmode_key", viewmode_key);
    fields("cam_rotate_left", cam_rotate_left);
    fields("cam_rotate_right", cam_rotate_right);
    fields("edge_dist", edge_dist);
    fields.Check(edge_dist > 0, "edge_dist", "a width above 0");
    fields("menu_accept", menu_accept);
    fields("menu_cancel", menu_cancel);
    fields("menu_pause", menu_pause);
    fields("floor_layer", floor_layer);
}

void TheControls::SetBuildMode(Ref<Buildable> buildable) {
    ChangeMode(SelectMode::Build, std::move(buildable));
}

void TheControls::SetSelectMode() {
    ChangeMode(SelectMode::Select, nullptr);
}

Buildable* TheControls::GetGhost() const {
    return selected_buildable;
}

// The field is emptied before CancelBuild, so the nested request for select mode finds no ghost to
// cancel and the recursion ends. The new mode and ghost are stored after that call, so the outer
// request has the last word. Asking for the state already in force returns early and leaves the
// selection alone.
void TheControls::ChangeMode(SelectMode mode, Ref<Buildable> ghost) {
    if (select_mode == mode && selected_buildable == ghost) return;
    // The held ghost goes first, since it asks for select mode as it does.
    if (Buildable* held = std::exchange(selected_buildable, nullptr)) held->CancelBuild();
    select_mode = mode;
    selected_buildable = std::move(ghost);
    Selectable::UnselectAll();
}

bool TheControls::IsSelectionBox() const {
    const Vector3 drag = selection_end - selection_start;
    // Both axes must exceed the limit: a drag of 5 by 0.5 still counts as a click.
    return std::abs(drag.x) > kSmallestBox && std::abs(drag.z) > kSmallestBox;
}

Vector2 TheControls::GetMousePosition() const {
    return Input::Pointer();
}

Ray TheControls::GetMouseRay() const {
    const Camera* camera = TheCamera::GetCamera();
    return camera ? camera->ScreenPointToRay(Input::Pointer()) : Ray{{}, Vector3::Up()};
}

Vector3 TheControls::GetMouseWorldPos() const {
    return GetWorldPos(Input::Pointer());
}

Vector3 TheControls::GetWorldPos(Vector2 screen_point) const {
    const Camera* camera = TheCamera::GetCamera();
    const Ray ray = camera ? camera->ScreenPointToRay(screen_point) : Ray{{}, Vector3::Up()};
    return PhysicsTool::RaycastFloorPos(ray.origin, ray.direction * kRayLength, floor_layer);
}

Selectable* TheControls::GetClickedSelect() const {
    // The search around the floor point comes first; the ray is tried when that finds nothing.
    Selectable* nearest = Selectable::GetNearestBySize(GetMouseWorldPos(), kPickRange);
    return nearest ? nearest : Selectable::GetRaycast(GetMouseRay());
}

bool TheControls::IsMouseHitFloor() const {
    const Ray ray = GetMouseRay();
    Vector3 point;
    return PhysicsTool::RaycastFloorPos(ray.origin, ray.direction * kRayLength, floor_layer, point);
}

bool TheControls::IsMouseOverUI() const {
    return Ui::IsPointerOverWidget();
}

bool TheControls::IsMouseInsideCamera() const {
    return TheCamera::Get() && TheCamera::Get()->IsInside(Input::Pointer());
}

bool TheControls::IsShiftHold() const {
    return Input::IsShiftHeld();
}

void TheControls::OnUpdate() {
    ClearKeys();
    const bool keys_command = !Input::IsTyping();
    // Assigned ahead of the enable test and in each update, since ClearKeys does not reset it.
    press_viewmode = keys_command && Input::WasPressed(viewmode_key);
    if (!enable) return;

    if (keys_command) ReadKeys();
    if (press_accept) onMenuAccept.Emit();
    if (press_cancel) onMenuCancel.Emit();

    const bool in_view = IsInGameplay();
    ReadMouse(in_view);
    HandleClicks(in_view);
}

// Leaves ui_moved alone, because ReadKeys needs last frame's value to tell a new arrow press from
// a held one.
void TheControls::ClearKeys() {
    move = ui_move = {};
    rotate_cam = rotate_build = 0;
    press_action = press_space = hold_shift = press_accept = press_cancel = press_pause = false;
    press_number = -1;
}

void TheControls::ReadKeys() {
    const Vector2 letters{HeldAxis(Key::A, Key::D), HeldAxis(Key::S, Key::W)};
    const Vector2 arrows{HeldAxis(Key::Left, Key::Right), HeldAxis(Key::Down, Key::Up)};
    // Normalizing keeps a diagonal, or W together with Up, from moving faster than a single key.
    move = (letters + arrows).Normalized();
    rotate_cam = HeldAxis(cam_rotate_left, cam_rotate_right);
    rotate_build = HeldAxis(build_rotate_left_key, build_rotate_right_key);

    press_action = Input::WasPressed(action_key);
    press_space = Input::WasPressed(Key::Space);
    press_accept = Input::WasPressed(menu_accept);
    press_cancel = Input::WasPressed(menu_cancel);
    press_pause = Input::WasPressed(menu_pause);
    hold_shift = IsShiftHold();
    for (int digit = 1; digit <= 9; ++digit) {
        // If 3 and 7 go down in the same frame, 7 wins.
        if (Input::WasPressed(DigitKey(digit))) press_number = digit;
    }

    // Tested before ui_moved is updated: the first frame of a press passes the arrows on, and
    // later frames keep the zero from ClearKeys. Changing from one arrow to another without
    // letting go gives no new move.
    if (!ui_moved) ui_move = arrows;
    ui_moved = arrows.Length() > kArrowThreshold;
}

void TheControls::ReadMouse(bool in_view) {
    const Vector2 pointer = Input::Pointer();
    mouse_hold_left = in_view && Input::IsHeld(MouseButton::Left);
    mouse_hold_right = in_view && Input::IsHeld(MouseButton::Right);
    mouse_scroll = Input::Wheel().y;

    // The anchor follows the pointer over widgets too, or the view would leap when a drag comes out of one.
    const bool dragging = Input::IsHeld(MouseButton::Middle) && !Input::WasPressed(MouseButton::Middle);
    // The movement since the last frame, not since the press: from 300 to 312 gives 12. It must be
    // taken before the anchor moves on to the pointer.
    drag_move = in_view && dragging ? pointer - scroll_start : Vector2{};
    scroll_start = pointer;

    const Vector2 size = Screen::Size();
    edge_move = Input::HasPointer()
                    ? Vector2{EdgePush(pointer.x, size.x, edge_dist), EdgePush(pointer.y, size.y, edge_dist)}
                    : Vector2{};
}

void TheControls::HandleClicks(bool in_view) {
    // A finger has no right button, so with a colonist selected a tap is an order.
    const bool taps_order = TheGame::IsMobile() && Selectable::IsColonistSelected();
    const bool tapped = in_view && Input::WasPressed(MouseButton::Left);
    // An ordering tap keeps the selection, or the colonist would be unselected before PressRight
    // could announce the order.
    if (tapped) PressLeft(taps_order || IsShiftHold());
    if ((tapped && taps_order) || (in_view && Input::WasPressed(MouseButton::Right))) PressRight();
    if (Input::IsHeld(MouseButton::Left)) selection_end = GetMouseWorldPos();
    // A release counts outside the view too, so a drag that ends over a widget is still completed.
    // The selection is made before onRelease, whose listeners therefore see the result.
    if (Input::WasReleased(MouseButton::Left)) {
        if (selecting) SelectObjects();
        onRelease.Emit(GetMouseWorldPos());
    }
}

void TheControls::PressLeft(bool keep_selection) {
    const Vector3 point = GetMouseWorldPos();
    // In build mode no drag opens, so the release selects nothing, though the click signals are
    // still raised.
    selecting = select_mode == SelectMode::Select;
    selection_start = point;
    if (!keep_selection) Selectable::UnselectAll();
    onClick.Emit(point);
    AnnounceTarget(point, onClickSelect, onClickFloor);
}

void TheControls::PressRight() {
    const Vector3 point = GetMouseWorldPos();
    onRClick.Emit(point);
    AnnounceTarget(point, onRClickSelect, onRClickFloor);
    // Ends a left drag under way, so its release selects nothing. This also holds for a tap that
    // gave an order.
    selecting = false;
}

void TheControls::AnnounceTarget(Vector3 point, const Signal<Selectable*, Vector3>& on_object,
                                 const Signal<Vector3>& on_floor) const {
    // An object takes precedence over the floor behind it; when neither is hit, no signal is
    // raised.
    if (Selectable* clicked = GetClickedSelect()) {
        on_object.Emit(clicked, point);
    } else if (IsMouseHitFloor()) {
        on_floor.Emit(point);
    }
}

void TheControls::SelectObjects() {
    selecting = false;
    if (!IsShiftHold()) Selectable::UnselectAll();
    if (IsSelectionBox()) {
        const TheCamera& camera = *TheCamera::Get();
        const Vector3 drag = selection_end - selection_start;
        // Splitting the drag along the camera's axes squares the box to the view rather than to
        // the world. With front (0.6, 0, 0.8) and right (0.8, 0, -0.6), a drag of (10, 0, 5)
        // becomes (6, 0, 8) and (4, 0, -3), which add up to the drag again.
        Selectable::SelectAll(selection_start, Project(drag, camera.GetFacingFront()),
                              Project(drag, camera.GetFacingRight()));
    } else if (Selectable* clicked = GetClickedSelect()) {
        clicked->Select();
    }
    // Raised even when nothing was picked, so listeners also learn of an emptied selection.
    onSelect.Emit();
}

}  // namespace Marrowvale
