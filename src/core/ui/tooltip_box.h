#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CraftData;
class CraftSlot;
class Image;
class Sprite;
class Text;
class TooltipSource;
class Widget;

/// The window that follows the pointer and describes what it rests on.
class TooltipBox final : public UIPanel, public Singleton<TooltipBox> {
public:
    void Describe(Fields& fields) override;

    using UIPanel::Hide;
    using UIPanel::Show;
    void Show(TooltipSource* tooltip);
    /// A craftable or a technology comes with its cost.
    void Show(CraftSlot* slot);
    /// Only what the slot shows, with its description: for a line of a cost, which has no name of its own.
    void ShowName(CraftSlot* slot);
    bool Names(const CraftSlot* slot) const { return slot == current_craft && IsVisible(); }
    /// Only if that is what it describes.
    void Hide(const TooltipSource* hover);
    void Hide(const CraftSlot* slot);

    /// None hides the cost lines.
    void ShowCost(const CraftData* item);
    void SetSize(int width, int height, int text);
    void ResetSize() { SetSize(start_width, start_height, start_text_size); }
    /// Opens the box toward the side of the pointer that has room.
    void UpdateAnchoring();

    Ref<Widget> box;
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Image> icon;
    Ref<SceneObject> cost_group;
    std::vector<Ref<CraftSlot>> cost_slots;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Present(std::string_view name, std::string_view words, Sprite* picture, const CraftData* priced);

    Ref<TooltipSource> current;  // at most one of these two is set
    Ref<CraftSlot> current_craft;
    int start_width = 0;
    int start_height = 0;
    int start_text_size = 0;
};

}  // namespace Marrowvale
