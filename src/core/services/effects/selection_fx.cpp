/*
 * Stretches a one-unit ground rectangle between the two ends of a selecting drag, and hides it
 * whenever there is no drag or no camera.
 */
#include "core/services/effects/selection_fx.h"

#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "platform/render/ground_marks.h"

namespace Marrowvale {

void SelectionFX::OnCreate() {
    render = Object().GetComponentInChildren<GroundRect>();
    if (render) render->SetEnabled(false);
}

// Late, so that the box's corner never trails the pointer by a frame.
void SelectionFX::OnLateUpdate() {
    const TheControls* controls = TheControls::Get();
    const bool shown = controls && controls->IsSelecting() && TheCamera::Get();
    if (render) render->SetEnabled(shown);
    if (!shown) return;

    const Vector3 start = controls->GetSelectionStart();
    const Vector3 end = controls->GetSelectionEnd();
    const Quaternion yaw = TheCamera::Get()->GetRotation();
    // Undoing the view's rotation measures the diagonal along the box's own sides: with the view
    // turned 90 degrees, a drag of 4 by 2 gives sides of 2 by 4.
    const Vector3 size = yaw.Inverse() * (end - start);
    Object().SetPose((start + end) / 2, yaw);
    Object().SetLocalScale({size.x, 1, size.z});
}

}  // namespace Marrowvale
