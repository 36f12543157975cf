/*
 * Drives a map of clickable cities, with one card that describes the selected one. Clicks come
 * from the buttons found in OnCreate and end in ShowCity, which takes null to mean that nothing is
 * to be described. Opening the panel goes through that null case, so it begins with the prompt.
 */
#include "interface/front/city_map_panel.h"

#include "army/map/army_manager.h"
#include "core/data/city_data.h"
#include "core/ui/the_ui.h"
#include "interface/front/city_slot.h"
#include "interface/front/loading.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void CityMapPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("desc_group", desc_group);
    fields.Required("prompt", prompt);
    fields.Operation("OnClickChooseOrigin", this, &CityMapPanel::OnClickChooseOrigin);
}

void CityMapPanel::Show(bool instant) {
    UIPanel::Show(instant);
    HideDesc();
}

void CityMapPanel::Toggle(bool instant) {
    UIPanel::Toggle(instant);
    TheUI::NoteOpened(BottomBar::Map);
}

void CityMapPanel::OnClickSlot(CitySlot* slot) {
    city_selected = slot->GetCity();
    RefreshDesc();
}

void CityMapPanel::OnClickChooseOrigin() {
    // Open has to come first: when it returns false, the player stays here and the origin must not
    // have moved.
    if (city_selected && Loading::Open(city_selected->ColonySceneName))
        ArmyManager::originCity = city_selected;
}

void CityMapPanel::OnCreate() {
    UIPanel::OnCreate();
    for (CitySlotButton* button : Object().GetComponentsInChildren<CitySlotButton>()) {
        city_slots.emplace_back(button);
        button->onClick.Connect(this, &CityMapPanel::OnClickSlot);
    }
}

void CityMapPanel::ShowCity(const CityData* city) {
    desc_group->Show(city);
    prompt->SetActive(!city);
    // Every button is set, lit or not, which also clears the highlight of the city clicked before.
    for (const CitySlotButton* button : city_slots)
        button->GetSlot()->SetHighlight(city && button->city == city);
}

}  // namespace Marrowvale
