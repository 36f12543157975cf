#pragma once

#include "core/ui/refresh_timer.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Image;
class ItemData;
class Text;

/// A line that shows an item's picture, name and amount.
class GoodsLine : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide() { Object().SetActive(false); }

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> amount;

protected:
    void Show(const ItemData& goods, const std::string& quantity);
};

class LootLine final : public GoodsLine {
public:
    void SetLine(ItemData* value, int quantity);

    ItemData* item = nullptr;
};

/// Lists what the army has brought home, and moves it into the colony's stock.
class LootPanel final : public UIPanel, public Singleton<LootPanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    void RefreshPanel();
    /// Also what there was no line for.
    void OnButtonCollectAll();

    Ref<SceneObject> lines_content;
    Ref<SceneObject> lines_content_solider;  // optional; its lines stay hidden
    std::vector<LootLine*> lines;
    std::vector<LootLine*> lines_solider;
    RefreshTimer timer;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Marrowvale
