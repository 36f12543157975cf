#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CityCard;
class CityData;
class CitySlot;
class CitySlotButton;

/// The map on which a new game's city is chosen.
class ChooseStartCityPanel final : public UIPanel, public Singleton<ChooseStartCityPanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    void Toggle(bool instant = false) override;

    /// The city stays selected.
    void HideDesc() { ShowCity(nullptr); }
    void RefreshDesc() { ShowCity(city_selected); }
    void OnClickSlot(CitySlot* slot);
    void OnClickChooseOrigin();

    Ref<CityCard> desc_group;
    Ref<SceneObject> prompt;  // stands in for the description until a city is clicked

private:
    void OnCreate() override;

    void ShowCity(const CityData* city);

    std::vector<Ref<CitySlotButton>> city_slots;
    CityData* city_selected = nullptr;
};

}  // namespace Marrowvale
