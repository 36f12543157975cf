#pragma once

#include "core/ui/ui_panel.h"

namespace Marrowvale {

class CityCard;
class CityData;
class CitySlot;
class CitySlotButton;

/// What the start-city choice and the world map share: a button on each city, and a card for the one clicked.
class CityMapPanel : public UIPanel {
public:
    void Describe(Fields& fields) override;
    void Show(bool instant = false) override;
    void Toggle(bool instant = false) override;

    /// The city stays selected.
    void HideDesc() { ShowCity(nullptr); }
    void RefreshDesc() { ShowCity(city_selected); }
    void OnClickSlot(CitySlot* slot);
    /// Makes the selected city the player's, and goes to its colony.
    void OnClickChooseOrigin();

    Ref<CityCard> desc_group;
    Ref<SceneObject> prompt;  // stands in for the card until a city is clicked

protected:
    void OnCreate() override;
    virtual void ShowCity(const CityData* city);

    std::vector<Ref<CitySlotButton>> city_slots;
    CityData* city_selected = nullptr;
};

}  // namespace Marrowvale
