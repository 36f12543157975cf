/*
 * Makes piles of items and keeps each in step with its save record, which is found by uid.
 * `Create` writes a new record and `Spawn` starts from an existing one, and both build the object
 * from that record. Later changes must reach the record too: `SetQuantity` writes both, and `Kill`
 * removes it.
 */
#include "world/objects/item.h"

#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/render/billboard.h"
#include "platform/resource/fields.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

namespace {

Item* Build(ItemData& data, const std::string& uid, const SaveItemData& record) {
    // Handed over as a preparation step because `OnCreate` reads `data` to choose the sign's
    // picture. Setting the fields after the return could be too late for that.
    const auto fill = [&](SceneObject& object) {
        if (auto* pile = object.GetComponent<Item>()) {
            pile->data = &data;
            pile->quantity = record.quantity;
        }
    };
    return InstantiateWithUID(*data.object_template, uid, record.pos, {}, fill).GetComponent<Item>();
}

}  // namespace

Item* Item::Create(ItemData* data, Vector3 pos, int quantity) {
    if (!data || !data->object_template) return nullptr;
    const std::string uid = UniqueID::GenerateUniqueID();
    SaveItemData& record = SaveData::Get()->GetItem(uid);
    // Filled before building, since `Build` takes the position and quantity from the record.
    record = {data->id, SceneNav::GetCurrentScene(), pos, quantity, true};
    return Build(*data, uid, record);
}

Item* Item::Spawn(const std::string& uid, const SaveItemData& record) {
    ItemData* data = ItemData::Get(record.id);
    // A record of another scene, or one whose data or template is gone, yields null and is left as
    // it was.
    return data && data->object_template && IsCurrentScene(record.scene) ? Build(*data, uid, record)
                                                                         : nullptr;
}

Item* Item::GetNearest(Vector3 pos, float range) {
    // A pile that was taken in this frame is still there until its end.
    return FindNearest(GetAll(), pos, range,
                       [](const Item& pile) { return !pile.Object().IsBeingDestroyed(); });
}

void Item::Describe(Fields& fields) {
    MVObject::Describe(fields);
    fields("data", data);
    fields("quantity", quantity);
    fields.Check(quantity >= 0, "quantity", "a count of 0 or more");
    fields("is_colonist_loot", is_colonist_loot);
    fields("items", items);
    fields("sign", sign);
}

void Item::OnCreate() {
    MVObject::OnCreate();
    interact = GetComponent<Interactable>();
    // Without data the sign keeps the picture it already has.
    if (sign && data) sign->sprite = data->icon;
}

void Item::Kill() {
    MVObject::Kill();
    // A record left behind would still describe a pile that `Spawn` could build again.
    SaveData::Get()->RemoveItem(UniqueID::Of(GetComponent<UniqueID>()));
}

void Item::SetQuantity(int value) {
    quantity = value;
    // Setting the field alone would leave the old count in the record.
    SData().quantity = value;
}

SaveItemData& Item::SData() const {
    return SaveData::Get()->GetItem(UniqueID::Of(GetComponent<UniqueID>()));
}

}  // namespace Marrowvale
