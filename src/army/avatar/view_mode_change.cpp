/*
 * Swaps the strategy view for the avatar and back, on a key press or a call to ChangeViewMode().
 * Whether `player` is active is the only record of the current view; SetAvatarView() sets that and
 * brings the interface, controls, camera and pointer into line with it.
 */
#include "army/avatar/view_mode_change.h"

#include "army/avatar/avatar_controller.h"
#include "army/avatar/pointer_lock.h"
#include "core/game/the_game.h"
#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "core/ui/the_ui.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

namespace {

/// Only the colony's own interface can end such a pause.
bool IsPlayHeld() {
    const TheGame* game = TheGame::Get();
    return game && (game->paused || game->IsScriptPaused());
}

}  // namespace

void ViewModeChange::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("player", player);
}

void ViewModeChange::ChangeViewMode() {
    const bool walking = player->IsActiveSelf();
    // Going back is always allowed; only setting out needs play to be running.
    if (walking || !IsPlayHeld()) SetAvatarView(!walking);
}

void ViewModeChange::OnStart() {
    cameraMain = TheCamera::GetCamera();
    // Not a toggle: a homecoming may have switched the avatar off already.
    SetAvatarView(false);
}

void ViewModeChange::OnUpdate() {
    if (const TheControls* controls = TheControls::Get(); controls && controls->IsPressViewmode())
        ChangeViewMode();
    // Checked every frame, as a pause may begin while he is already walking.
    if (player->IsActiveSelf() && IsPlayHeld()) SetAvatarView(false);
}

void ViewModeChange::SetAvatarView(bool on) {
    player->SetActive(on);
    if (TheUI* ui = TheUI::Get()) ui->Object().SetActive(!on);
    if (TheControls* controls = TheControls::Get()) {
        if (on) controls->SetSelectMode();
        controls->enable = !on;
    }
    if (cameraMain) cameraMain->Object().SetActive(!on);  // and its listener with it
    LockPointer(on);
    if (!on) return;

    if (TheGame* game = TheGame::Get()) game->SetGameSpeedMultiplier(1);
    AvatarController* avatar = AvatarController::Get();
    // Comes last, once he is switched on and the strategy camera's target can serve as his
    // starting point.
    if (const TheCamera* view = TheCamera::Get(); avatar && view)
        avatar->Arrive(view->GetTargetPos(), view->GetFacingFront());
}

}  // namespace Marrowvale
