#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class Image;
class Text;
class WeaponManager;

/// The avatar's own part of the screen: his health and his horse's, his sights, and what he can do just now.
class AvatarHud final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClickJump();
    void OnClickWeapon();
    void OnClickMount();
    void OnClickChest();

    Ref<Image> health;
    Ref<Text> health_text;
    Ref<SceneObject> horse_row;
    Ref<Image> horse_health;
    Ref<Text> ammo;
    Ref<Image> sights;
    Ref<Image> wound;  // reddens the screen's edge
    Ref<SceneObject> mount_button;
    Ref<SceneObject> dismount_button;
    Ref<SceneObject> chest_button;
    Ref<SceneObject> fallen_notice;

private:
    void OnLateUpdate() override;

    float last_health = 0;
};

/// The picture of the weapon that the avatar has drawn.
class HolsterUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnWeaponInHolster(int holsterID);

    Ref<Image> image;
    Ref<WeaponManager> weaponManager;

private:
    void OnStart() override;
};

/// Makes the `Button` on its object switch between the strategy view and the avatar's.
class ViewModeButton final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Marrowvale
