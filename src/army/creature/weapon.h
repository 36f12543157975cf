#pragma once

#include <optional>

#include "army/creature/damage.h"

namespace Marrowvale {

/// The holsters of a `WeaponManager`, by id.
namespace Holster {
inline constexpr int kShort = 1;
inline constexpr int kLong = 2;
inline constexpr int kRange = 3;
inline constexpr int kThrow = 4;
inline constexpr int kCount = 4;
}  // namespace Holster

class Sprite;

/// Where a weapon hangs while another is drawn.
struct Sling {
    void Describe(Fields& fields);

    std::string bone = "back";
    Vector3 position;
    Vector3 rotation;
};

/// A blade, a spear, a bow or a sheaf of javelins. A `WeaponManager` carries and swings it.
class Weapon : public DamageDealer {
public:
    /// The holster of the weapon that `source` builds; 0 when it builds none.
    static int HolsterOf(Template& source);

    void Describe(Fields& fields) override;

    bool Shoots() const { return missile != nullptr; }
    bool HasAmmo() const { return ammo > 0; }

    int holster = Holster::kShort;
    Sprite* image = nullptr;
    std::string motion = "attack";  // the animator's trigger
    float reach = 1.2f;             // up to the victim's edge; a missile's range
    float windup = 0.43f;           // seconds from the start of the motion to the blow
    float cooldown = 1.2f;          // seconds from one attack to the next
    float against_cavalry = 1;      // multiplies a blow at a rider or a mount
    float afoot = 1;                // multiplies a blow struck on foot
    bool halts_horses = false;      // a horse that runs onto it while its bearer stands facing it rears
    bool left_handed = false;
    std::optional<Sling> sling;  // without one it is out of sight in its holster
    AudioClip* use_sound = nullptr;

    Template* missile = nullptr;
    int ammo = 0;
    float missile_speed = 22;
    float scatter = 0.04f;  // how far a shot may stray, for each metre that it flies
};

}  // namespace Marrowvale
