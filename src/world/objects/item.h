#pragma once

#include "core/data/item_data.h"
#include "world/objects/mv_object.h"

namespace Marrowvale {

class Billboard;
class Interactable;
struct SaveItemData;

/// A pile of one item on the ground, or the bag of a dead colonist.
class Item : public MVObject, public Registered<Item> {
public:
    using Registered<Item>::GetAll;

    /// Null for an item without a template.
    static Item* Create(ItemData* data, Vector3 pos, int quantity);
    static Item* Spawn(const std::string& uid, const SaveItemData& record);
    static Item* GetNearest(Vector3 pos, float range);

    void Describe(Fields& fields) override;
    ItemData* GetData() const override { return data; }
    void Kill() override;

    /// Also in its record.
    void SetQuantity(int value);
    SaveItemData& SData() const;
    Interactable* GetInteractable() const { return interact; }

    ItemData* data = nullptr;
    int quantity = 1;
    bool is_colonist_loot = false;  // taking it gives `items` instead
    std::vector<ItemSet> items;

private:
    void OnCreate() override;

    Ref<Billboard> sign;  // shows the item's icon, so that all piles can share a model
    Ref<Interactable> interact;
};

}  // namespace Marrowvale
