#pragma once

#include "platform/base/signal.h"
#include "platform/input/keys.h"
#include "platform/math/shapes.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Buildable;
class Selectable;

enum class SelectMode {
    Select = 0,
    Build = 10,  // a placement ghost follows the pointer
};

/// Reads the keyboard and the pointer once a frame for the whole colony, and turns presses in the game view
/// (on the screen and over no widget) into clicks on the world, selections and orders.
class TheControls : public Component, public Singleton<TheControls> {
public:
    void Describe(Fields& fields) override;

    /// Changing the mode or the ghost cancels a ghost that is still held and unselects everything.
    void SetBuildMode(Ref<Buildable> buildable);
    void SetSelectMode();
    SelectMode GetSelectMode() const { return select_mode; }
    /// Null outside build mode.
    Buildable* GetGhost() const;

    /// A left drag is under way that may end in a selection.
    bool IsSelecting() const { return selecting; }
    /// The drag is large enough to select by box rather than by click.
    bool IsSelectionBox() const;
    Vector3 GetSelectionStart() const { return selection_start; }
    Vector3 GetSelectionEnd() const { return selection_end; }

    // The pointer as it is now.
    Vector2 GetMousePosition() const;
    Ray GetMouseRay() const;
    /// On the floor, or else on the level y = 0, or else the origin.
    Vector3 GetMouseWorldPos() const;
    /// Likewise, under a point of the screen.
    Vector3 GetWorldPos(Vector2 screen_point) const;
    /// The object under the pointer, or null.
    Selectable* GetClickedSelect() const;
    bool IsMouseHitFloor() const;
    bool IsMouseOverUI() const;
    bool IsMouseInsideCamera() const;
    bool IsInGameplay() const { return !IsMouseOverUI() && IsMouseInsideCamera(); }
    bool IsShiftHold() const;

    // What the last update read.
    Vector2 GetMove() const { return move; }
    bool IsMoving() const { return move.Length() > 0.1f; }
    Vector2 GetEdgeMove() const { return edge_move; }
    float GetRotateCam() const { return rotate_cam; }
    float GetRotateBuild() const { return rotate_build; }
    float GetMouseScroll() const { return mouse_scroll; }
    Vector2 GetMouseDrag() const { return drag_move; }
    bool IsMouseHold() const { return mouse_hold_left; }
    bool IsMouseHoldRight() const { return mouse_hold_right; }
    bool IsHoldShift() const { return hold_shift; }
    bool IsPressAction() const { return press_action; }
    bool IsPressSpace() const { return press_space; }
    bool IsPressNumber(int nb) const { return nb == press_number; }
    bool IsPressViewmode() const { return press_viewmode; }
    bool IsPressMenuAccept() const { return press_accept; }
    bool IsPressMenuCancel() const { return press_cancel; }
    bool IsPressPause() const { return press_pause; }

    /// The arrow keys, for one frame of each press.
    Vector2 GetUIMove() const { return ui_move; }
    bool IsUIPressAny() const { return ui_move.Length() > kArrowThreshold; }
    bool IsUIPressLeft() const { return ui_move.x < -kArrowThreshold; }
    bool IsUIPressRight() const { return ui_move.x > kArrowThreshold; }
    bool IsUIPressUp() const { return ui_move.y > kArrowThreshold; }
    bool IsUIPressDown() const { return ui_move.y < -kArrowThreshold; }
    bool IsPressUISelect() const { return press_ui_select; }
    bool IsPressUIUse() const { return press_ui_use; }
    bool IsPressUICancel() const { return press_ui_cancel; }

    bool enable = true;  // when false, only the view mode key is read
    Key action_key = Key::Space;
    Key build_rotate_left_key = Key::Z;
    Key build_rotate_right_key = Key::C;
    Key viewmode_key = Key::V;
    Key cam_rotate_left = Key::Q;
    Key cam_rotate_right = Key::E;
    float edge_dist = 10;  // pixels
    Key menu_accept = Key::Return;
    Key menu_cancel = Key::Backspace;
    Key menu_pause = Key::Escape;
    LayerMask floor_layer = LayerMask::Of(Layer::Floor);

    // A press in the game view raises its click, and then either the object's or the floor's.
    Signal<Vector3> onClick;
    Signal<Vector3> onRClick;
    Signal<Vector3> onClickFloor;
    Signal<Vector3> onRClickFloor;
    Signal<Selectable*, Vector3> onClickSelect;
    Signal<Selectable*, Vector3> onRClickSelect;
    Signal<> onSelect;
    Signal<Vector3> onRelease;  // of the left button, over a widget too
    Signal<> onMenuAccept;
    Signal<> onMenuCancel;

private:
    static constexpr float kArrowThreshold = 0.5f;

    void OnUpdate() override;

    void ClearKeys();
    void ReadKeys();
    void ReadMouse(bool in_view);
    void HandleClicks(bool in_view);
    void PressLeft(bool keep_selection);
    void PressRight();
    void AnnounceTarget(Vector3 point, const Signal<Selectable*, Vector3>& on_object,
                        const Signal<Vector3>& on_floor) const;
    void SelectObjects();
    void ChangeMode(SelectMode mode, Ref<Buildable> ghost);

    Vector2 move;
    Vector2 edge_move;
    Vector2 ui_move;
    bool ui_moved = false;
    float rotate_cam = 0;
    float rotate_build = 0;
    float mouse_scroll = 0;
    Vector2 scroll_start;
    Vector2 drag_move;
    bool mouse_hold_left = false;
    bool mouse_hold_right = false;
    bool press_action = false;
    bool press_space = false;
    bool hold_shift = false;
    int press_number = 0;  // -1 for none
    bool press_viewmode = false;
    bool press_accept = false;
    bool press_cancel = false;
    bool press_pause = false;
    bool press_ui_select = false;  // no key is bound to these three
    bool press_ui_use = false;
    bool press_ui_cancel = false;

    SelectMode select_mode = SelectMode::Select;
    Ref<Buildable> selected_buildable;
    bool selecting = false;
    Vector3 selection_start;
    Vector3 selection_end;
};

}  // namespace Marrowvale
