/*
 * Keeps track of the city last clicked and draws the panel from it. OnCreate gathers the slot
 * buttons and listens to each; a click stores the slot's city, and ShowCity then sets the card,
 * the prompt and the highlights together. Choosing the origin starts the loading screen for that
 * city's colony.
 */
#include "interface/front/choose_start_city_panel.h"

#include "army/map/army_manager.h"
#include "core/data/city_data.h"
#include "core/ui/the_ui.h"
#include "interface/front/city_slot.h"
#include "interface/front/loading.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void ChooseStartCityPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("desc_group", desc_group);
    fields.Required("prompt", prompt);
    fields.Operation("OnClickChooseOrigin", this, &ChooseStartCityPanel::OnClickChooseOrigin);
}

void ChooseStartCityPanel::Show(bool instant) {
    UIPanel::Show(instant);
    HideDesc();
}

void ChooseStartCityPanel::Toggle(bool instant) {
    UIPanel::Toggle(instant);
    TheUI::NoteOpened(BottomBar::Map);
}

void ChooseStartCityPanel::OnClickSlot(CitySlot* slot) {
    city_selected = slot->GetCity();
    RefreshDesc();
}

void ChooseStartCityPanel::OnClickChooseOrigin() {
    // The origin changes only after Open has accepted the scene, so a refused scene leaves the
    // earlier origin in place.
    if (city_selected && Loading::Open(city_selected->ColonySceneName))
        ArmyManager::originCity = city_selected;
}

void ChooseStartCityPanel::OnCreate() {
    UIPanel::OnCreate();
    for (CitySlotButton* button : Object().GetComponentsInChildren<CitySlotButton>()) {
        city_slots.emplace_back(button);
        button->onClick.Connect(this, &ChooseStartCityPanel::OnClickSlot);
    }
}

void ChooseStartCityPanel::ShowCity(const CityData* city) {
    desc_group->Show(city);
    prompt->SetActive(!city);
    // A button may have no city, so without the first test a null city would light it.
    for (const CitySlotButton* button : city_slots)
        button->GetSlot()->SetHighlight(city && button->city == city);
}

}  // namespace Marrowvale
