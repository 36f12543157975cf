/*
 * Hangs equipment models on the attach points of a unit and takes them away again. AttachTo places
 * the model and both halves of a pair side by side below the point, with the point's scale worked
 * into each, and Remove destroys the same three. An EquipAttach looks for its unit among its
 * parents as it is created.
 */
#include "units/character/equip_item.h"

#include "platform/anim/bone_attachment.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"

namespace Marrowvale {

namespace {

void Hang(SceneObject& object, const EquipAttach& point) {
    const Transform place = Transform{.scale = Vector3::One() * point.scale} * object.Local();
    object.SetParentKeepingLocal(&point.Object());
    object.SetLocal(place);
    // A BoneAttachment gets the same scaled place as its offset, so the two agree.
    if (auto* bone = object.GetComponent<BoneAttachment>()) bone->offset = place;
}

}  // namespace

void EquipAttach::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("slot", slot);
    fields("scale", scale);
}

void EquipAttach::OnCreate() {
    character = Object().GetComponentInParents<Character>();
}

void EquipItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("slot", slot);
    fields("child_left", child_left);
    fields("child_right", child_right);
}

void EquipItem::AttachTo(EquipAttach* point) {
    target = point;
    if (!point) {
        Object().Destroy();
        return;
    }
    for (SceneObject* part : {&Object(), child_left.Get(), child_right.Get()}) {
        if (part) Hang(*part, *point);
    }
}

// The halves hang beside the model, not below it, so destroying it alone would leave them behind.
void EquipItem::Remove() {
    for (SceneObject* part : {&Object(), child_left.Get(), child_right.Get()}) {
        if (part) part->Destroy();
    }
}

void EquipWeapon::Describe(Fields& fields) {
    EquipItem::Describe(fields);
    fields("attack_animation", attack_animation);
    fields("gather_animation", gather_animation);
    fields("windup", windup);
    fields("windout", windout);
}

}  // namespace Marrowvale
