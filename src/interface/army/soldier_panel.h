#pragma once

#include "core/data/sets.h"
#include "core/ui/line_list.h"
#include "core/ui/refresh_timer.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Image;
class Text;

/// One part of a line's upkeep.
class SoldierLineCostSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCostSlot(const GroupSet& set);
    void Hide() { Object().SetActive(false); }

    Ref<Image> Icon;
    Ref<Text> Quantity;
};

/// The soldiers of one type, and what they cost each day.
class SoldierLine final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLine(const ItemSet& entry);
    void Hide() { Object().SetActive(false); }
    ItemData* GetItem() const { return item; }

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> Quantity;
    Ref<SceneObject> CostContent;  // holds the cost slots: coin, food and grain

private:
    ItemData* item = nullptr;
};

/// The army at a glance, with a button that tends all its wounded.
class SoldierPanel final : public UIPanel, public Singleton<SoldierPanel> {
public:
    /// The counts by type, the total among them, by the items' `sort_order`.
    static std::vector<ItemSet> SortSoldiersNum();

    void Describe(Fields& fields) override;
    void Show(bool instant = false) override;

    void RefreshPanel();
    /// Gives each wounded soldier the best remedy in stock, while there is one.
    void OnClickCureAll();

    Ref<SceneObject> lines_content;
    GroupData* health_food_group = nullptr;
    Ref<SceneObject> empty_note;  // stands in for the lines while there is no army
    Ref<Text> wounded;            // how many are

private:
    void OnCreate() override;
    void OnUpdate() override;

    LineList<SoldierLine> lines;
    RefreshTimer timer;
};

}  // namespace Marrowvale
