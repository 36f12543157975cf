/*
 * Turns the current touches into one `Intent` for the avatar. Each finger gets a role when it is
 * first seen and keeps it until it lifts, and `OnUpdate` adds up what the fingers do by role. The
 * intent is built anew each time, so moving and attacking end with the touch that caused them. The
 * same update chooses between the parts for fingers and those for keys.
 */
#include "interface/battle/touch_controls.h"

#include "army/avatar/avatar_controller.h"
#include "army/creature/creature.h"
#include "army/creature/weapon_manager.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"

namespace Marrowvale {
namespace {

// Shares of the stick's radius.
constexpr float kDeadZone = 0.1f;
// Speed grows between the dead zone and this tilt: 0.35 lies halfway and gives half speed.
constexpr float kFullTilt = 0.6f;
constexpr float kSprintTilt = 0.95f;
constexpr float kLookPerScreen = 150;  // degrees for a swipe as long as the screen is high

}  // namespace

void TouchControls::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("stick", stick);
    fields.Required("knob", knob);
    fields.Required("attack", attack);
    fields.Required("aim_button", aim_button);
    fields.Required("aim_highlight", aim_highlight);
    fields("for_fingers", for_fingers);
    fields("for_keys", for_keys);
    fields.Operation("ToggleAim", this, &TouchControls::ToggleAim);
}

void TouchControls::OnUpdate() {
    AvatarController* avatar = AvatarController::Get();
    if (!avatar) return;
    const Creature& body = avatar->GetCreature();
    const bool by_touch = Input::IsPointerTouch();
    for (SceneObject* part : for_fingers) part->SetActive(by_touch && !body.IsDead());
    for (SceneObject* part : for_keys) part->SetActive(!by_touch && !body.IsDead());

    const Weapon* weapon = body.weapons->Equipped();
    const bool can_aim = by_touch && weapon && weapon->Shoots();
    // `ToggleAim` flips the flag unchecked; here it is dropped if the weapon doesn't shoot or the
    // player has left the touch screen.
    aiming &= can_aim;
    aim_button->SetActive(can_aim);
    aim_highlight->SetActive(aiming);

    const std::vector<Touch>& touches = Input::Touches();
    // Forgets lifted fingers, so that an id which comes back is given a new role.
    std::erase_if(fingers, [&](const Finger& finger) {
        return std::ranges::find(touches, finger.id, &Touch::id) == touches.end();
    });
    AvatarController::Intent intent;
    intent.aim = aiming;
    Vector2 tilt;
    for (const Touch& touch : touches) {
        // The first touch is recognised by its address, so the loop has to go by reference.
        const Role role = RoleOf(touch, &touch == &touches.front());
        // Divided by the radius, the tilt is 1 at the rim and more beyond it.
        if (role == Role::Steer) tilt = stick->ScreenToLocal(touch.position) / (stick->Size().x / 2);
        if (role == Role::Attack) intent.attack = true;
        // The attacking finger turns the view as well. A swipe over half the screen's height turns
        // it by 75 degrees.
        if (role == Role::Attack || role == Role::Look)
            intent.look += touch.delta * (kLookPerScreen / Screen::Size().y);
    }
    intent.move = tilt.Normalized() * InverseLerp(kDeadZone, kFullTilt, tilt.Length());
    intent.sprint = tilt.Length() > kSprintTilt;
    avatar->touch = intent;
    // The knob stops at 0.6 of the radius, though the finger must go past 0.95 to sprint.
    if (by_touch)
        knob->SetOffset(tilt.Normalized() * std::min(tilt.Length(), kFullTilt) * (stick->Size().x / 2));
}

TouchControls::Role TouchControls::RoleOf(const Touch& touch, bool first) {
    const auto known = std::ranges::find(fingers, touch.id, &Finger::id);
    // A finger that slides off the stick goes on steering.
    if (known != fingers.end()) return known->role;
    const Role role = Assign(touch, first);
    fingers.push_back({touch.id, role});
    return role;
}

// Runs once for each finger, so the click below isn't repeated while the finger rests there.
TouchControls::Role TouchControls::Assign(const Touch& touch, bool first) const {
    const Widget* hit = Ui::WidgetAt(touch.position);
    if (!hit) return Role::Look;
    if (hit->Object().IsWithin(stick->Object())) return Role::Steer;
    if (hit->Object().IsWithin(attack->Object())) return Role::Attack;
    // Widgets hear only the first finger, which is usually on the stick.
    if (const auto* button = hit->Object().GetComponentInParents<Button>(); button && !first)
        button->onClick.Emit();
    // A finger that lands on some other widget neither turns the view nor attacks.
    return Role::None;
}

}  // namespace Marrowvale
