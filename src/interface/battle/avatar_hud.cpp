/*
 * Keeps the battle screen in step with the avatar. AvatarHud polls: each late update reads the
 * controller and its creature afresh and rewrites the bars, texts and buttons, while its click
 * handlers pass straight on to the controller. HolsterUI is driven by events instead, changing its
 * picture when the weapon manager signals a draw. ViewModeButton passes its button's click to the
 * view switch.
 */
#include "interface/battle/avatar_hud.h"

#include "army/avatar/avatar_controller.h"
#include "army/avatar/view_mode_change.h"
#include "army/creature/creature.h"
#include "army/creature/weapon_manager.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/palette.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

constexpr float kWoundFading = 2;  // alpha a second
constexpr float kSightRange = 64;

// Clamped so that the bar stays between empty and full: 30 of 120 fills a quarter of it, and
// health above the maximum still fills it just once.
float HealthShare(const Creature& creature) {
    return Clamp01(creature.receiver->health / creature.receiver->max_health);
}

}  // namespace

void AvatarHud::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("health", health);
    fields.Required("health_text", health_text);
    fields.Required("horse_row", horse_row);
    fields.Required("horse_health", horse_health);
    fields.Required("ammo", ammo);
    fields.Required("sights", sights);
    fields.Required("wound", wound);
    fields.Required("mount_button", mount_button);
    fields.Required("dismount_button", dismount_button);
    fields.Required("chest_button", chest_button);
    fields.Required("fallen_notice", fallen_notice);
    fields.Operation("OnClickJump", this, &AvatarHud::OnClickJump);
    fields.Operation("OnClickWeapon", this, &AvatarHud::OnClickWeapon);
    fields.Operation("OnClickMount", this, &AvatarHud::OnClickMount);
    fields.Operation("OnClickChest", this, &AvatarHud::OnClickChest);
}

void AvatarHud::OnClickJump() {
    AvatarController::Get()->Jump();
}

void AvatarHud::OnClickWeapon() {
    AvatarController::Get()->SwitchWeapon(1);
}

void AvatarHud::OnClickMount() {
    AvatarController::Get()->MountOrDismount();
}

void AvatarHud::OnClickChest() {
    AvatarController::Get()->OpenChest();
}

void AvatarHud::OnLateUpdate() {
    const AvatarController* avatar = AvatarController::Get();
    if (!avatar) return;
    const Creature& body = avatar->GetCreature();
    const float now = body.receiver->health;
    health->fill_amount = HealthShare(body);
    // Rounded up, so that a last 0.4 of health reads as 1 and not as 0.
    health_text->SetNumber(CeilToInt(now));
    horse_row->SetActive(body.IsRiding());
    horse_health->fill_amount = HealthShare(body.Carrier());
    // The exchange stores this update's health while handing back the previous one, so a loss
    // counts as a wound in one update only. The stored value starts at 0, so the first reading of
    // a healthy avatar does not flash.
    const bool hurt = now < std::exchange(last_health, now);
    // A new wound restarts the flash at full alpha, even in the middle of a fade. At 2 a second it
    // is gone after half a second, and the image is then disabled.
    wound->color.a = hurt ? 1 : MoveTowards(wound->color.a, 0, kWoundFading * Time::Delta());
    wound->SetEnabled(wound->color.a > 0);

    const Weapon* weapon = body.weapons->Equipped();
    // A weapon that shoots but has run out shows 0; empty hands or a weapon that does not shoot
    // show nothing.
    ammo->SetText(weapon && weapon->Shoots() ? std::to_string(weapon->ammo) : "");
    sights->SetEnabled(!body.IsDead());
    sights->color = Palette::Get(avatar->FindMark(kSightRange) ? "bright_danger" : "white");
    mount_button->SetActive(avatar->MountInReach() != nullptr);
    dismount_button->SetActive(body.IsRiding());
    chest_button->SetActive(avatar->ChestInReach() != nullptr);
    fallen_notice->SetActive(body.IsDead());
}

void HolsterUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("image", image);
}

void HolsterUI::OnWeaponInHolster(int holsterID) {
    // With no manager or no weapon in that holster, the previous picture stays.
    if (const Weapon* weapon = weaponManager ? weaponManager->InHolster(holsterID) : nullptr)
        image->SetSprite(weapon->image);
}

void HolsterUI::OnStart() {
    const Creature* player = Creature::MainPlayer();
    weaponManager = player ? player->weapons : nullptr;
    if (!weaponManager) return;
    weaponManager->onDraw.Connect(this, &HolsterUI::OnWeaponInHolster);
    // The signal tells only of draws from now on, so a weapon already in hand has to be shown
    // here.
    if (const Weapon* drawn = weaponManager->Equipped()) OnWeaponInHolster(drawn->holster);
}

void ViewModeButton::OnCreate() {
    GetComponent<Button>()->onClick.Connect(this, [] {
        // Looked up at each click, so the button can be created before the view switch exists;
        // until then a click does nothing.
        if (ViewModeChange* view = ViewModeChange::Get()) view->ChangeViewMode();
    });
}

}  // namespace Marrowvale
