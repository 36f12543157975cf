/*
 * Builds a soldier from templates, one step feeding the next through four private fields.
 * InitArmors dresses him, and ConnectBones finds the creature, weapon manager and rider that the
 * armour's skeleton can serve; SetTeam finds the agent. InitMount depends on the rider, so it has
 * to come after the armour: a type without armour gets no mount, even if it names one. The
 * division is chosen last, when it is known whether he rides, and only then is he activated.
 */
#include "army/battle/soldier_item_data.h"

#include "army/command/soldier_agent.h"
#include "army/creature/brain.h"
#include "army/creature/creature.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

// `position` is read in the parent's space. The rotation goes back to its default, while the
// object keeps its own scale.
void PlaceUnder(SceneObject& object, SceneObject* parent, Vector3 position) {
    object.SetParentKeepingLocal(parent);
    object.SetLocal({position, {}, object.Local().scale});
}

}  // namespace

SoldierItemData* SoldierItemData::Get(std::string_view id) {
    // An id that belongs to another kind of item gives null as well.
    return dynamic_cast<SoldierItemData*>(ItemData::Get(id));
}

void SoldierItemData::Describe(Fields& fields) {
    ItemData::Describe(fields);
    fields("ShortWeapon", ShortWeapon);
    fields("LongWeapon", LongWeapon);
    fields("RangeWeapon", RangeWeapon);
    fields("ThrowWeapon", ThrowWeapon);
    fields("MountTemplate", MountTemplate);
    fields("ArmorsTemplate", ArmorsTemplate);
    fields("RootBone", RootBone);
    fields("LeftHandBone", LeftHandBone);
    fields("RightHandBone", RightHandBone);
    fields("NeckBone", NeckBone);
    fields("HeadBone", HeadBone);
    fields("SpineBone", SpineBone);
    fields("ChestBone", ChestBone);
}

SceneObject* SoldierItemData::InstantiateSoldier(Team* team, SceneObject*& mount, SceneObject* parent,
                                                 Vector3 position) {
    // These four describe one soldier at a time. The same type builds many, and a part left from
    // the last one would be wired up in place of this one's.
    animal = nullptr;
    sdAgent = nullptr;
    weaponManager = nullptr;
    rider = nullptr;
    mount = nullptr;
    if (!object_template) return nullptr;

    // He is made inactive, so that armour, team, weapons and division are in place before he is
    // switched on.
    SceneObject& soldier = Scene::Instantiate(
        *object_template,
        {.parent = nullptr, .prepare = [](SceneObject& object) { object.SetActive(false); }});
    soldier.name = GetTitle();
    InitArmors(soldier);
    SetTeam(soldier, team);
    InitWeapons(soldier);
    mount = InitMount(soldier, parent, position);
    if (!mount) PlaceUnder(soldier, parent, position);
    if (sdAgent) {
        // Either weapon makes him a shooter: with a ThrowWeapon and a mount he joins HorseArcher,
        // with neither weapon and no mount Infantry.
        const bool shoots = RangeWeapon || ThrowWeapon;
        const Divisions on_foot = shoots ? Divisions::Archer : Divisions::Infantry;
        const Divisions mounted = shoots ? Divisions::HorseArcher : Divisions::Cavalry;
        sdAgent->SetDivision(static_cast<int>(mount ? mounted : on_foot));
    }
    soldier.SetActive(true);

    if (Brain* brain = animal ? animal->GetComponent<Brain>() : nullptr) brain->SetEnabled(true);
    if (sdAgent) sdAgent->SetEnabled(true);
    return &soldier;
}

void SoldierItemData::InitArmors(SceneObject& soldier) {
    if (ArmorsTemplate)
        ConnectBones(soldier, Scene::Instantiate(*ArmorsTemplate, {.parent = &soldier, .prepare = {}}));
}

void SoldierItemData::ConnectBones(SceneObject& soldier, SceneObject& armor) {
    const auto* renderer = armor.GetComponent<ModelRenderer>();
    const Model* model = renderer ? renderer->GetModel() : nullptr;
    const auto has = [&](const std::string& bone) { return model && model->FindBone(bone) >= 0; };
    // The bones are checked in three steps, each needing the one before: the root for the figure,
    // both hands for the weapons, spine and chest for riding. Under the default names, a model
    // without "hand_r" still gets its figure, but no rider and so no mount.
    if (!has(RootBone)) return;

    animal = soldier.GetComponent<Creature>();
    if (animal) {
        animal->SetFigure(armor);
        animal->root_bone = RootBone;
        animal->head_bone = HeadBone;
        animal->spine_bone = SpineBone;
    }
    if (!has(LeftHandBone) || !has(RightHandBone)) return;
    weaponManager = soldier.GetComponent<WeaponManager>();
    if (weaponManager) {
        weaponManager->left_hand = LeftHandBone;
        weaponManager->right_hand = RightHandBone;
    }
    if (has(SpineBone) && has(ChestBone)) rider = soldier.GetComponent<Rider>();
    if (rider) {
        rider->spine_bone = SpineBone;
        rider->chest_bone = ChestBone;
        rider->left_hand = LeftHandBone;
        rider->right_hand = RightHandBone;
    }
}

void SoldierItemData::InitWeapons(SceneObject& soldier) {
    auto* weapons = soldier.GetComponent<WeaponManager>();
    if (!weapons) return;
    weapons->use_holsters = true;
    for (Template* weapon : {ShortWeapon, LongWeapon, RangeWeapon, ThrowWeapon})
        weapons->PutInHolster(weapon);
}

SceneObject* SoldierItemData::InitMount(SceneObject& soldier, SceneObject* parent, Vector3 position) {
    if (!rider) return nullptr;
    if (!MountTemplate) {
        // He has a rider's bones but nothing to ride. The null tells InstantiateSoldier to place
        // him on foot.
        rider->SetEnabled(false);
        return nullptr;
    }
    SceneObject& mount = Scene::Instantiate(*MountTemplate);
    PlaceUnder(mount, parent, position);
    PlaceUnder(soldier, parent, position);
    rider->start_mounted = true;
    rider->stored_mount = mount.GetComponent<Mount>();
    return &mount;
}

void SoldierItemData::SetTeam(SceneObject& soldier, Team* team) {
    // He is still inactive at this point of the building, so the search has to include inactive
    // objects.
    sdAgent = soldier.GetComponentInChildren<SoldierAgent>(Inactive::Include);
    if (sdAgent) sdAgent->SetTeam(team);
}

}  // namespace Marrowvale
