/*
 * Handles the buttons of the bottom bar. A button that opens a window first closes the others and
 * leaves build mode through `HidePanels`, then looks its window up by its `BottomBar` value.
 * `BarButton` uses the same lookup to decide whether it belongs in the scene and whether it is
 * lit. The button for the main city moves the camera instead, to a place that `FindTownCentre`
 * picks.
 */
#include "interface/hud/main_bar.h"

#include <fmt/core.h>

#include "army/map/army_manager.h"
#include "core/data/city_data.h"
#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "core/ui/select_panel.h"
#include "core/ui/the_ui.h"
#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "world/buildings/headquarter.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"
#include "world/production/zone.h"

namespace Marrowvale {

namespace {

// Matched by the exact id of the city. An entry here wins over any building, so the diwan of these
// cities is not looked at.
constexpr std::pair<std::string_view, Vector3> kTownCentres[] = {
    {"bagdad", {0, 0, 5}},
    {"damascus", {101.11f, 0, 170}},
};

/// Where the city has no fixed centre, its diwan, or else the oldest building left.
std::optional<Vector3> FindTownCentre(const CityData& city) {
    for (const auto& [id, centre] : kTownCentres) {
        if (id == city.id) return centre;
    }
    if (const Headquarter* diwan = Headquarter::GetMain()) return diwan->Position();
    // With no building at all there is nowhere to go, and `OnClickMainCity` leaves the camera
    // where it is.
    if (Construction::GetAll().empty()) return std::nullopt;
    return Construction::GetAll()[0]->Position();
}

void LeaveBuildMode() {
    if (TheControls* controls = TheControls::Get()) controls->SetSelectMode();
}

}  // namespace

void MainBar::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("unselect_btn", unselect_btn);
    fields.Operation("HidePanels", this, &MainBar::HidePanels);
    fields.Operation("HideZone", this, &MainBar::HideZone);
    fields.Operation("OnClickZone", this, &MainBar::OnClickZone);
    fields.Operation("OnClickBuild", this, &MainBar::OnClickBuild);
    fields.Operation("OnClickWork", this, &MainBar::OnClickWork);
    fields.Operation("OnClickSoldier", this, &MainBar::OnClickSoldier);
    fields.Operation("OnClickResource", this, &MainBar::OnClickResource);
    fields.Operation("OnClickTech", this, &MainBar::OnClickTech);
    fields.Operation("OnClickMap", this, &MainBar::OnClickMap);
    fields.Operation("OnClickEquipment", this, &MainBar::OnClickEquipment);
    fields.Operation("OnClickHistory", this, &MainBar::OnClickHistory);
    fields.Operation("OnClickCheat", this, &MainBar::OnClickCheat);
    fields.Operation("OnClickMainCity", this, &MainBar::OnClickMainCity);
    fields.Operation("OnClickUnselect", this, &MainBar::OnClickUnselect);
}

void MainBar::HidePanels() {
    TheUI::NoteOpened(BottomBar::None);
    LeaveBuildMode();
    BarWindow::HideAll();
}

void MainBar::OnClickZone() {
    HidePanels();
    // This has to follow `HidePanels`, which leaves build mode and would end the one begun here.
    Zone::CreateBuildMode(ZoneType::Harvest);
}

void MainBar::OnClickMainCity() {
    HidePanels();
    TheCamera* camera = TheCamera::Get();
    const CityData* city = ArmyManager::originCity;
    // Checked only after `HidePanels`, so the windows close even when there is no camera or city
    // to go to.
    if (!camera || !city) return;
    const Vector3 at = camera->Position();
    // Logs where the camera stood before the move, to two decimals, with the id of the city.
    Log::Message(fmt::format("({:.2f}, {:.2f}, {:.2f}) {}", at.x, at.y, at.z, city->id));
    if (const std::optional<Vector3> centre = FindTownCentre(*city)) camera->MoveToTarget(*centre);
}

void MainBar::OnClickUnselect() {
    Selectable::UnselectAll();
    LeaveBuildMode();
    SelectPanel::HideAll();
}

void MainBar::OnUpdate() {
    UIPanel::OnUpdate();
    const TheControls* controls = TheControls::Get();
    // Build mode counts as well as a selection, since `OnClickUnselect` ends both.
    const bool building = controls && controls->GetSelectMode() == SelectMode::Build;
    unselect_btn->SetActive(building || Selectable::GetSelectionCount() > 0);
}

// `opening` is `Show` or `Toggle`. A pointer to a virtual method still calls the override, so a
// window with its own `Show` runs that one. `HidePanels` comes first because it notes
// `BottomBar::None`, which would wipe out what the window notes about itself on opening.
void MainBar::Open(BottomBar bar, void (UIPanel::*opening)(bool instant)) {
    HidePanels();
    if (UIPanel* window = BarWindow::Find(bar)) (window->*opening)(false);
}

void BarButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("window", window);
    fields.Required("highlight", highlight);
}

void BarButton::OnStart() {
    // A button whose `window` is `None` stays, as it has no window to miss.
    if (window != BottomBar::None && !BarWindow::Find(window)) Object().SetActive(false);
}

void BarButton::OnUpdate() {
    // Follows the state of the window rather than the clicks, so the light also goes out when the
    // window is closed in some other way.
    highlight->SetActive(BarWindow::IsOpen(window));
}

}  // namespace Marrowvale
