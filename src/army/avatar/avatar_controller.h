#pragma once

#include "platform/input/keys.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class AvatarCamera;
class Creature;
class LootChest;
class Mount;

/// The player's hold on the avatar. It reads the keys and the mouse itself, takes what the fingers want from
/// `touch`, and offers the rest as operations for the buttons of the HUD.
class AvatarController final : public Component, public Singleton<AvatarController> {
public:
    /// What the player wants in one frame.
    struct Intent {
        Vector2 move;  // as seen from the camera, up to 1 long
        Vector2 look;  // degrees
        bool sprint = false;
        bool attack = false;
        bool aim = false;
    };

    void Describe(Fields& fields) override;

    Creature& GetCreature() const { return *creature; }
    /// Sets him down there with his horse, and the camera behind him.
    void Arrive(Vector3 position, Vector3 forward);

    void Jump();
    /// Draws the weapon of the next holster that has one; -1 goes backward.
    void SwitchWeapon(int step);
    void MountOrDismount();
    void OpenChest();
    // Null when there is none, or he is dead.
    Mount* MountInReach() const;
    LootChest* ChestInReach() const;

    /// The enemy in his sights, if one is within `range`.
    Creature* FindMark(float range) const;
    /// Where his sight meets the ground, or else its point `range` away.
    Vector3 SightedPoint(float range) const;

    Ref<AvatarCamera> camera;
    Intent touch;
    float mouse_sensitivity = 0.12f;  // degrees a pixel
    Key jump_key = Key::Space;
    Key pointer_key = Key::Tab;  // frees the pointer, and takes it back

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    Intent ReadIntent();
    void Steer(const Intent& intent);
    void Fight(const Intent& intent);
    Vector3 BlowPoint(float reach) const;

    Creature* creature = nullptr;
};

}  // namespace Marrowvale
