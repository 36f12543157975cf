#pragma once

#include "interface/panels/object_panel.h"

namespace Marrowvale {

class Construction;
class Gatherable;
class IntSelector;
class Item;
class ItemSlot;
class Storage;

/// A building site: how far it has come, and two ways to call it off.
class ConstructingPanel final : public ObjectPanel {
public:
    void Describe(Fields& fields) override;

    int GetPriority() const override { return 50; }
    bool IsShowable(Selectable* object) const override;

    void OnClickDestroy() override;
    void OnClickQuickDestroy() override;

    Ref<ProgressBar> progress;
    Ref<Text> percentage;

private:
    void Open(Selectable& object) override;
    void Follow() override;

    Ref<Construction> construct;
};

/// What a store holds.
class StoragePanel final : public ObjectPanel, public Singleton<StoragePanel> {
public:
    void Describe(Fields& fields) override;

    int GetPriority() const override { return 5; }
    bool IsShowable(Selectable* object) const override;

    std::vector<Ref<ItemSlot>> slots;

private:
    void Open(Selectable& object) override;
    void Follow() override;

    Ref<Storage> storage;
};

/// A tree, a rock, a well or a mine: what is left of it, and how many should work it.
class GatherPanel final : public ObjectPanel, public Singleton<GatherPanel> {
public:
    void Describe(Fields& fields) override;

    int GetPriority() const override { return 2; }
    bool IsShowable(Selectable* object) const override;

    void OnChangeWorkers(int value);

    Ref<Text> quantity;
    Ref<IntSelector> workers_select;
    Ref<SceneObject> workers_group;  // shown for a resource that takes workers

private:
    void OnStart() override;
    void Open(Selectable& object) override;
    void Follow() override;

    Ref<Gatherable> resource;
};

/// A dwelling, with the population of the colony.
class HousePanel final : public ObjectPanel, public Singleton<HousePanel> {
public:
    void Describe(Fields& fields) override;

    int GetPriority() const override { return 2; }
    bool IsShowable(Selectable* object) const override;

    Ref<Text> population;

private:
    void Open(Selectable& object) override;
    void Follow() override;
};

/// A pile on the ground. It ties with the `InfoPanel`, and so must come before it in the canvas.
class ItemPanel final : public ObjectPanel, public Singleton<ItemPanel> {
public:
    void Describe(Fields& fields) override;

    bool IsShowable(Selectable* object) const override;

    Ref<Text> quantity;

private:
    void Open(Selectable& object) override;
    void Follow() override;

    Ref<Item> item;
};

}  // namespace Marrowvale
