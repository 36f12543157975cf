#pragma once

#include "core/data/item_data.h"
#include "platform/math/vector.h"

namespace Marrowvale {

class Creature;
class Rider;
class SceneObject;
class SoldierAgent;
class Team;
class WeaponManager;

/// A kind of soldier: the item that the army is counted in, and how to build one for a battle.
class SoldierItemData : public ItemData {
public:
    static SoldierItemData* Get(std::string_view id);

    void Describe(Fields& fields) override;

    /// Builds a soldier with armour, weapons and mount at `position` under `parent`, which may be null, and
    /// enlists him. A mounted soldier is a child of `mount`. Null for a type without a template.
    virtual SceneObject* InstantiateSoldier(Team* team, SceneObject*& mount, SceneObject* parent,
                                            Vector3 position);
    virtual void InitArmors(SceneObject& soldier);
    virtual void ConnectBones(SceneObject& soldier, SceneObject& armor);
    virtual void InitWeapons(SceneObject& soldier);
    virtual SceneObject* InitMount(SceneObject& soldier, SceneObject* parent, Vector3 position);
    void SetTeam(SceneObject& soldier, Team* team);

    Template* ShortWeapon = nullptr;
    Template* LongWeapon = nullptr;
    Template* RangeWeapon = nullptr;
    Template* ThrowWeapon = nullptr;
    Template* MountTemplate = nullptr;
    Template* ArmorsTemplate = nullptr;
    // Our figures bend at one joint of the neck and one of the back.
    std::string RootBone = "hips";
    std::string LeftHandBone = "hand_l";
    std::string RightHandBone = "hand_r";
    std::string NeckBone = "head";
    std::string HeadBone = "head";
    std::string SpineBone = "spine";
    std::string ChestBone = "spine";

private:
    // Of the soldier being built.
    Ref<Creature> animal;
    Ref<SoldierAgent> sdAgent;
    Ref<WeaponManager> weaponManager;
    Ref<Rider> rider;
};

}  // namespace Marrowvale
