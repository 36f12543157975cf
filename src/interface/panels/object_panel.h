#pragma once

#include "core/ui/select_panel.h"

namespace Marrowvale {

class Button;
class CraftData;
class Destructible;
class Image;
class ProgressBar;
class Sprite;
class Text;

/// The base of the selection panels. It heads each with the name, picture and description of the object, and
/// offers to demolish a building. A layout may leave out all but the title.
class ObjectPanel : public SelectPanel {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;

    Ref<Text> title;
    Ref<Image> portrait;
    Ref<Text> summary;
    Ref<Button> destory_button;

protected:
    void OnUpdate() override;

    /// Takes up the newly selected object.
    virtual void Open(Selectable& object) = 0;
    /// As it opens, and on every frame while it shows.
    virtual void Follow() {}

    void ShowHeading(const CraftData* subject);
    void ShowPortrait(Sprite* picture);
    /// A portrait of the selected object's own model, where it has one. `framing` is "model" or "bust".
    void ShowLikeness(std::string_view framing);
    /// "12 / 16": the colonists, and how many the houses hold.
    static std::string PopulationText();
};

/// A panel with the hit points of a building, and a button that repairs it at a coin for each.
class RepairPanel : public ObjectPanel {
public:
    void Describe(Fields& fields) override;

    /// None hides the display.
    void SetConstructionHP(Destructible* building);
    void ShowFixButton(bool needed);
    void OnClickFixButton();

    Ref<SceneObject> HpTitle;
    Ref<Text> value_text;
    Ref<ProgressBar> hp_progress;
    Sprite* high_sprite = nullptr;
    Sprite* low_sprite = nullptr;
    Ref<Button> fix_button;

private:
    Ref<Destructible> destructible;
};

/// "3 / 10".
std::string OutOf(int part, int whole);

}  // namespace Marrowvale
