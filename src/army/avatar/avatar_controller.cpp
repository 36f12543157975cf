/*
 * Turns each frame's input into looking, fighting and walking for the avatar. OnUpdate() merges
 * the keys, the mouse and `touch` into one Intent, turns the camera by it and, unless he is dead,
 * passes it to Fight() and then Steer(). That order matters: Fight() seeks its target along the
 * camera's new line of sight and sets `camera->aiming`, which Steer() reads in the same frame to
 * slow him down.
 */
#include "army/avatar/avatar_controller.h"

#include "army/avatar/avatar_camera.h"
#include "army/avatar/avatar_inventory.h"
#include "army/avatar/pointer_lock.h"
#include "army/battle/loot_chest.h"
#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/base/language.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/resource/fields.h"
#include "platform/ui/ui.h"

namespace Marrowvale {
namespace {

constexpr float kMountReach = 3.5f;
constexpr float kChestReach = 3.2f;
constexpr float kHorseDistance = 2;
constexpr float kAimingPace = 0.55f;  // on foot
constexpr float kAimingLook = 0.6f;
constexpr float kLongestShot = 2;  // times the weapon's reach
// How far off the line of sight an enemy may stand and still be the mark, in degrees.
constexpr float kMouseLeeway = 3.5f;
constexpr float kFingerLeeway = 14;
constexpr float kBlowSeeking = 2;     // beyond his reach: a blow turns to an enemy who is this near
constexpr float kBehindBack = -0.3f;  // the cosine past which it does not

float Axis(Key negative, Key positive, Key other_negative, Key other_positive) {
    // The two pairs count together: D with Right adds up to 2 and is cut to 1, while A against
    // Right cancels to 0.
    return Clamp(Input::HeldAxis(negative, positive) + Input::HeldAxis(other_negative, other_positive), -1.0f,
                 1.0f);
}

}  // namespace

void AvatarController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("camera", camera);
    fields("mouse_sensitivity", mouse_sensitivity);
    fields("jump_key", jump_key);
    fields("pointer_key", pointer_key);
}

void AvatarController::Arrive(Vector3 position, Vector3 forward) {
    // He goes first, because the horse's place is reckoned from where he now stands: 2 to his
    // left. A horse that is not free stays where it is.
    creature->Teleport(position, forward);
    const auto* inventory = GetComponent<AvatarInventory>();
    if (Mount* horse = inventory ? inventory->GetMount() : nullptr; horse && horse->IsFree())
        horse->GetCreature().Teleport(Position() - Object().Right() * kHorseDistance, forward);
    camera->Recenter();
}

void AvatarController::Jump() {
    if (!creature->IsDead()) creature->Jump();
}

void AvatarController::SwitchWeapon(int step) {
    if (creature->IsDead()) return;
    WeaponManager& weapons = *creature->weapons;
    int holster = weapons.Equipped() ? weapons.Equipped()->holster : Holster::kCount;
    for (int tries = 0; tries < Holster::kCount; ++tries) {
        // Holsters count from 1, so the sum shifts to 0 and back. With four of them, stepping on
        // from 4 gives (3 + 1 + 4) % 4 + 1 = 1, and stepping back from 1 gives (0 - 1 + 4) % 4 + 1
        // = 4; adding kCount keeps the remainder from going negative. Bare hands count as the last
        // holster, so a step forward tries the first one.
        holster = (holster - 1 + step + Holster::kCount) % Holster::kCount + 1;
        if (weapons.Draw(holster)) return;
    }
}

void AvatarController::MountOrDismount() {
    if (creature->IsRiding()) {
        creature->Stop();
        creature->rider->Dismount();
    } else if (Mount* mount = MountInReach()) {
        creature->rider->MountUp(*mount);
    }
}

void AvatarController::OpenChest() {
    if (LootChest* chest = ChestInReach()) chest->Open();
}

Mount* AvatarController::MountInReach() const {
    return creature->IsDead() || creature->IsRiding() ? nullptr : Mount::FindFree(Position(), kMountReach);
}

LootChest* AvatarController::ChestInReach() const {
    return creature->IsDead() ? nullptr : LootChest::FindShut(creature->Feet(), kChestReach);
}

Creature* AvatarController::FindMark(float range) const {
    const Ray sight = camera->Sight();
    const bool by_touch = Input::IsPointerTouch();
    Creature* mark = nullptr;
    // Starts as the leeway and then shrinks to the best angle so far. With the mouse, foes at 3
    // and 2 degrees leave the second as the mark, however near the first stands; one at exactly
    // 3.5 is passed over.
    float least = by_touch ? kFingerLeeway : kMouseLeeway;
    for (const Team* foes : creature->agent->GetTeam()->EnemyTeams) {
        for (const SoldierAgent* foe : foes->Soldiers) {
            const Vector3 way = foe->animal->Chest() - sight.origin;
            if (way.LengthSquared() > range * range) continue;
            // A finger need only get the bearing right.
            const float off =
                by_touch ? Angle(way.Flat(), sight.direction.Flat()) : Angle(way, sight.direction);
            if (off >= least) continue;
            least = off;
            mark = foe->animal;
        }
    }
    return mark;
}

Vector3 AvatarController::SightedPoint(float range) const {
    const Ray sight = camera->Sight();
    // Only the floor layer is tested, so the ray passes through whatever lies on other layers.
    const auto ground = Physics::Raycast(sight, range, LayerMask::Of(Layer::Floor));
    return ground ? ground->point : sight.origin + sight.direction * range;
}

void AvatarController::OnCreate() {
    creature = GetComponent<Creature>();
    Object().name = Localize("Commander", "统帅");  // as the battle's messages call him
}

void AvatarController::OnUpdate() {
    // Read even when he is dead, so that the player can still look round and free the pointer.
    // Jump() and SwitchWeapon(), which it may call, therefore check for death themselves.
    const Intent intent = ReadIntent();
    // `aiming` is still the last frame's answer here, as Fight() has yet to run.
    camera->Turn(intent.look * (camera->aiming ? kAimingLook : 1));
    if (creature->IsDead()) return;
    Fight(intent);
    Steer(intent);
}

void AvatarController::OnDisable() {
    // Forgets what the fingers were holding, or he would set off with it when he is next switched
    // on.
    touch = {};
    creature->Stop();
    LockPointer(false);
}

AvatarController::Intent AvatarController::ReadIntent() {
    Intent intent = touch;
    // A look is an amount to turn by, so it is spent once. The other wishes in `touch` stand until
    // whoever set them changes them.
    touch.look = {};
    if (!Input::IsTyping()) {
        const Vector2 keys{Axis(Key::A, Key::D, Key::Left, Key::Right),
                           Axis(Key::S, Key::W, Key::Down, Key::Up)};
        // Normalized, so that W with D gives about (0.71, 0.71) and a diagonal is no faster than a
        // straight line.
        intent.move += keys.Normalized();
        intent.sprint |= Input::IsShiftHeld();
        if (Input::WasPressed(jump_key)) Jump();
        if (Input::WasPressed(pointer_key)) LockPointer(!Cursor::IsLocked());
    }
    if (Input::IsPointerTouch()) {
        LockPointer(false);  // or the mouse could never take over from the fingers again
        return intent;
    }

    // A free pointer belongs to the interface, but a drag with the right button still looks round.
    const bool right = Input::IsHeld(MouseButton::Right);
    if (Cursor::IsLocked() || (right && !Ui::IsPointerOverWidget()))
        intent.look += Input::PointerDelta() * mouse_sensitivity;
    // With the pointer free, clicks and the wheel do not reach him; attacking and aiming can then
    // come only from `touch`.
    if (!Cursor::IsLocked()) return intent;
    intent.attack |= Input::IsHeld(MouseButton::Left);
    intent.aim |= right;
    // Only the sign counts: several notches in one frame still move on by one weapon.
    if (const float notches = Input::Wheel().y; notches != 0) SwitchWeapon(notches < 0 ? 1 : -1);
    return intent;
}

void AvatarController::Steer(const Intent& intent) {
    // The heading leaves out the pitch, so looking up or down does not change his pace.
    const Vector3 way = camera->Heading() * Vector3{intent.move.x, 0, intent.move.y};
    // Sprinting is ignored here. Keys and fingers add up and may exceed 1, hence the clamp: a full
    // push gives 0.55.
    if (camera->aiming && !creature->IsRiding()) return creature->Move(ClampLength(way, 1) * kAimingPace);
    creature->Move(way, intent.sprint ? Gait::Sprint : Gait::Run);
}

void AvatarController::Fight(const Intent& intent) {
    WeaponManager& weapons = *creature->weapons;
    const Weapon* weapon = weapons.Equipped();
    const bool shoots = weapon && weapon->Shoots();
    // Decided anew each frame, so running out of ammunition or drawing a blade ends the aiming
    // even while the button is held.
    camera->aiming = intent.aim && shoots && weapon->HasAmmo();
    // Must come before the return below, or a weapon once raised would stay raised after the
    // button is let go.
    if (!camera->aiming) weapons.Aim(std::nullopt);
    if (!weapon || (!intent.attack && !camera->aiming)) return;
    if (!shoots) {
        weapons.AttackToward(BlowPoint(weapon->reach));
        return;
    }

    const float range = weapon->reach * kLongestShot;
    Creature* mark = FindMark(range);
    // An enemy near the line of sight wins over the ground behind him, so a shot slightly off
    // still goes for his chest.
    const Vector3 point = mark ? mark->Chest() : SightedPoint(range);
    if (camera->aiming) weapons.Aim(point);
    if (intent.attack) mark ? weapons.Attack(*mark) : weapons.AttackToward(point);
}

Vector3 AvatarController::BlowPoint(float reach) const {
    const Vector3 feet = creature->Feet();
    const Vector3 ahead = camera->Heading() * Vector3::Forward();
    // A blow looks further than it can strike: with a reach of 1.5, enemies up to 3.5 away can
    // still turn it towards them.
    const SoldierAgent* foe =
        FindNearest(SoldierAgent::SoldierAgents, creature->Position(), reach + kBlowSeeking,
                    [&](const SoldierAgent& other) {
                        // Measured against the camera's heading, not his own facing. A cosine of
                        // -0.3 is about 107 degrees, so a foe a little behind his shoulder still
                        // counts. By touch the direction does not matter.
                        return creature->agent->IsSoldierEnemy(&other) &&
                               (Input::IsPointerTouch() ||
                                Dot((other.Position() - feet).Flat().Normalized(), ahead) > kBehindBack);
                    });
    // Far off, so that the blow keeps its bearing while he moves on.
    constexpr float kFar = 30;
    return creature->Chest() + (foe ? (foe->Position() - feet).Flat().Normalized() : ahead) * kFar;
}

}  // namespace Marrowvale
