#pragma once

#include "core/data/item_data.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Character;

/// The place on a unit where the equipment of one slot is shown.
class EquipAttach : public Component {
public:
    void Describe(Fields& fields) override;

    Character* GetCharacter() const { return character; }

    EquipSlot slot = EquipSlot::None;
    float scale = 1;

private:
    void OnCreate() override;

    Ref<Character> character;
};

/// The model of a piece of equipment on a unit.
class EquipItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hangs the model below `point`, with which it moves and goes from then on. Without one it goes at once.
    void AttachTo(EquipAttach* point);
    /// Destroys it, with both halves of a pair.
    void Remove();
    Character* GetCharacter() const { return target ? target->GetCharacter() : nullptr; }

    // Zero or empty leaves it to the unit.
    virtual float Windup() const { return 0; }
    virtual float Windout() const { return 0; }
    virtual std::string_view AttackAnim() const { return {}; }
    virtual std::string_view GatherAnim() const { return {}; }

    EquipSlot slot = EquipSlot::None;
    // The halves of a pair. They hang from the attach point themselves, so that each can follow its own limb.
    Ref<SceneObject> child_left;
    Ref<SceneObject> child_right;
    ItemData* data = nullptr;

private:
    Ref<EquipAttach> target;
};

/// A weapon that brings its own strike.
class EquipWeapon : public EquipItem {
public:
    void Describe(Fields& fields) override;

    float Windup() const override { return windup; }
    float Windout() const override { return windout; }
    std::string_view AttackAnim() const override { return attack_animation; }
    std::string_view GatherAnim() const override { return gather_animation; }

    std::string attack_animation;
    std::string gather_animation;
    float windup = 0;
    float windout = 0;
};

}  // namespace Marrowvale
