/*
 * Runs the build menu, the build order of its detail window, and the on-screen buttons for the
 * ghost. Refresh keeps a pool of entries and shows those that pass the tab's filter; a click on an
 * entry opens the detail window, whose build button starts build mode and closes both windows.
 * From then on GhostControls asks TheControls for the ghost on each update and passes turns and
 * cancellations to it.
 */
#include "interface/panels/build_menu.h"

#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "core/ui/craft_slot.h"
#include "core/ui/small_widgets.h"
#include "core/ui/the_ui.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/construction/create_wall.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kWallId = "wall";

// Asked anew for each use and not stored, because the ghost can be placed or cancelled between two
// clicks. Null without controls or without a ghost.
Buildable* GhostInHand() {
    const TheControls* controls = TheControls::Get();
    return controls ? controls->GetGhost() : nullptr;
}

}  // namespace

void BuildPanel::Describe(Fields& fields) {
    UISlotPanel::Describe(fields);
    fields("tab_group", tab_group);
    fields.Required("grid", grid);
    fields.Required("icon_template", icon_template);
}

void BuildPanel::Show(bool instant) {
    UISlotPanel::Show(instant);
    TheUI::NoteOpened(BottomBar::Building);
    // Cleared before Refresh, which uses it both to mark the tab and to choose the entries.
    filter = nullptr;
    Refresh();
}

void BuildPanel::Hide(bool instant) {
    UISlotPanel::Hide(instant);
    if (BuildInfoPanel* detail = BuildInfoPanel::Get()) detail->Hide(instant);
}

void BuildPanel::Refresh() {
    // Entries are reused for other kinds below, so a detail window left open could describe
    // something its entry no longer shows.
    if (BuildInfoPanel* detail = BuildInfoPanel::Get()) detail->Hide(false);
    for (UISlot* slot : slots) slot->Hide();
    TabFilter::Select(tab_group, filter);

    // The pool only grows, up to one entry per kind, which keeps the index below in range. With 30
    // kinds and a filter that lets 5 through, entries 0 to 4 are filled and the other 25 stay
    // hidden.
    while (icon_list.size() < ConstructionData::GetAll().size()) {
        auto* entry = Scene::Duplicate(*icon_template, *grid).GetComponent<CraftSlot>();
        entry->onClick.Connect(this, &BuildPanel::OnClickSlot);
        icon_list.emplace_back(entry);
    }
    for (CraftSlot* entry : icon_list) entry->Hide();

    std::size_t used = 0;
    for (ConstructionData* kind : ConstructionData::GetAll()) {
        if (!kind->craftable || !kind->HasGroup(filter)) continue;
        CraftSlot& entry = *icon_list[used++];
        entry.SetSlot(kind, 0);
        ShowIfPossible(entry);
    }
    if (auto* list = grid->GetComponent<ScrollView>()) list->ScrollTo(0);
}

// Sites are laid and cancelled, and the environment moves the well's limit, while the list stays open.
void BuildPanel::RefreshPanel() {
    // Only the validity is renewed here; order, highlight and scroll position stay as the player
    // left them. Hidden entries may still hold a kind from an earlier filter and are passed over.
    for (CraftSlot* entry : icon_list) {
        if (entry->Object().IsActive()) ShowIfPossible(*entry);
    }
}

void BuildPanel::ShowIfPossible(CraftSlot& entry) {
    auto* kind = dynamic_cast<ConstructionData*>(entry.GetItem());
    if (!kind) return;
    entry.SetValid(kind->HasRequirements());
    entry.SetBuildingIconValid(kind);
}

void BuildPanel::OnClickTab(TabFilter* tab) {
    filter = tab->filter_group;
    Refresh();
}

void BuildPanel::OnClickSlot(UISlot* slot) {
    auto* entry = dynamic_cast<CraftSlot*>(slot);
    auto* kind = entry ? dynamic_cast<ConstructionData*>(entry->GetItem()) : nullptr;
    // Leaves before the highlight is touched, so a click on anything but a building's entry
    // changes nothing.
    if (!kind) return;
    UnhighlightSlots();
    entry->SetHighlight(true);
    if (BuildInfoPanel* detail = BuildInfoPanel::Get()) detail->ShowBuilding(kind);
}

void BuildPanel::UnhighlightSlots() {
    for (CraftSlot* entry : icon_list) entry->SetHighlight(false);
}

void BuildPanel::OnStart() {
    icon_template->SetActive(false);
    onClickSlot.Connect(this, &BuildPanel::OnClickSlot);
    if (TheControls* controls = TheControls::Get()) controls->onRClick.Connect(this, [this] { Hide(false); });
    // Closing the detail window by whatever way also drops the highlight of the entry it
    // described.
    if (BuildInfoPanel* detail = BuildInfoPanel::Get())
        detail->onHide.Connect(this, &BuildPanel::UnhighlightSlots);
    for (TabFilter* tab : TabFilter::GetAll(tab_group)) tab->onClick.Connect(this, &BuildPanel::OnClickTab);
}

void BuildInfoPanel::OnClickBuild() {
    // Checked again at the click, since requirements can change while the window is open.
    if (!CanBuild()) return;
    // Walls have a tool of their own, which is armed with the plan before build mode begins.
    if (CreateWall* tool = CreateWall::Get(); tool && plan->id == kWallId) tool->Arm(plan);
    Construction::CreateBuildMode(plan);
    if (BuildPanel* list = BuildPanel::Get()) list->Hide(false);
    // Hiding the list already takes this window along; this call covers the case without a list.
    Hide(false);
}

void GhostControls::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("buttons", buttons);
    fields("turn_buttons", turn_buttons);
    fields.Required("facing", facing);
    fields.Operation("Rotate", this, &GhostControls::Rotate);
    fields.Operation("Cancel", this, &GhostControls::Cancel);
}

void GhostControls::Rotate(float degrees) {
    if (Buildable* ghost = GhostInHand()) ghost->RotateManually(degrees);
}

void GhostControls::Cancel() {
    if (Buildable* ghost = GhostInHand()) ghost->CancelBuild();
}

void GhostControls::OnUpdate() {
    const Buildable* ghost = GhostInHand();
    buttons->SetActive(ghost != nullptr);
    if (!ghost) return;
    const Quaternion view = TheCamera::Get() ? TheCamera::Get()->GetFacingRotation() : Quaternion{};
    // The camera's turn is taken off, so the picture shows the ghost as seen on screen: a ghost at
    // 90 with the view at 30 gives 60.
    facing->rotation = ghost->Object().Rotation().EulerAngles().y - view.EulerAngles().y;
    for (SceneObject* button : turn_buttons)
        button->SetActive(ghost->GetComponent<Construction>() != nullptr);
}

}  // namespace Marrowvale
