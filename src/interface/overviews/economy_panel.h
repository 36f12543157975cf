#pragma once

#include "core/ui/line_list.h"
#include "core/ui/refresh_timer.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Image;
class ItemData;
class Text;

/// One good of the economy overview: how much is held, and how many of the colonists work on it.
class EconomyLine final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLine(ItemData* shown);
    void Hide() { Object().SetActive(false); }

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> amount;
    Ref<Text> income;  // left empty
    Ref<Text> workers;
    ItemData* item = nullptr;
};

/// The bar's window that lists the goods in stock, by priority; being worked on moves a good up.
class EconomyPanel final : public UIPanel, public Singleton<EconomyPanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    /// Leaves the catalogue of items in the order of the list.
    void RefreshPanel();

    Ref<SceneObject> lines_content;

private:
    void OnCreate() override;
    void OnUpdate() override;

    LineList<EconomyLine> lines;
    RefreshTimer timer;
};

}  // namespace Marrowvale
