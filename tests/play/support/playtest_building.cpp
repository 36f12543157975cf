/*
 * Puts up buildings and marks zones through the bar, the menus and the pointer. ChooseBuilding
 * leaves a ghost in hand and PlaceGhost tries spots around the wanted one until the ghost leaves
 * build mode. Build joins the two, and the construction it returns is that same ghost, now placed.
 */
#include <fmt/core.h>

#include "core/services/the_controls.h"
#include "interface/hud/main_bar.h"
#include "interface/panels/build_menu.h"
#include "interface/panels/zone_panel.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {

namespace {

constexpr int kSpotsTried = 120;
constexpr float kSpotSpacing = 2;
constexpr float kGoldenAngle = 137.5f;

/// Evenly spread points, ever further from the centre.
Vector3 SpiralAround(Vector3 centre, int index) {
    const auto turn = static_cast<float>(index);
    const Vector3 outward = Quaternion::Yaw(turn * kGoldenAngle) * Vector3::Forward();
    // The square root keeps the points equally dense as the spiral widens: index 0 is the centre
    // itself, index 4 lies 4 units out and the last one tried, 119, about 21.8.
    return Terrain::Get()->OnGround(centre + outward * (kSpotSpacing * std::sqrt(turn)));
}

}  // namespace

Construction& Playtest::ChooseBuilding(std::string_view id) {
    const ConstructionData* kind = ConstructionData::Get(id);
    if (!kind) GiveUp(fmt::format("there is no building called {}", id));
    Click(Label::Icon("bar/build").In(*MainBar::Get()));
    Click(Label::Exactly(kind->GetTitle()).In(*BuildPanel::Get()->grid));
    Click(Label("Build", "建造").In(*BuildInfoPanel::Get()));
    WaitUntil(
        "the build menu to close", [] { return !BuildPanel::Get()->Object().IsActive(); }, 1);
    return *TheControls::Get()->GetGhost()->GetComponent<Construction>();
}

Construction& Playtest::Build(std::string_view id, Vector3 spot) {
    Construction& ghost = ChooseBuilding(id);
    PlaceGhost(ghost, spot);
    return ghost;
}

void Playtest::PlaceGhost(Construction& ghost, Vector3 spot) {
    for (int attempt = 0; attempt < kSpotsTried; ++attempt) {
        const Vector3 point = SpiralAround(spot, attempt);
        // Ruled out before Reveal, which may have to pan the view there.
        if (!Buildable::IsBuildingLand(point)) continue;
        MoveMouse(Reveal(point));
        WaitFrames(2);
        if (ghost.GetBuildable()->CheckIfCanBuild()) ClickAt(point);
        // Leaving build mode is the proof of success, not the click: if the ghost is still in
        // hand, the next spot is tried.
        if (!ghost.IsBuildMode()) return;
    }
    GiveUp(fmt::format("there is no room for a {} near {:.0f}, {:.0f}", ghost.data->id, spot.x, spot.z));
}

Zone& Playtest::MarkZone(Vector3 centre, int workers) {
    PanTo(centre);
    Click(Label::Icon("bar/zone"));
    // The click on the bar has already made the zone, so it is picked up as the last in the list
    // before the click on the ground.
    Zone& zone = *Zone::GetAll().Copy().back();
    ClickAt(centre);
    const ZonePanel& panel = *ZonePanel::Get();
    // Clicks only the difference: a zone that starts with 1 worker gets 3 clicks for 4. One that
    // has enough already is left as it is, not lowered.
    for (int wanted = zone.GetWorkable()->GetWorkerAmount(); wanted < workers; ++wanted)
        Click(Label::Icon("ui/plus").In(panel));
    Click(Label::Icon("ui/close").In(panel));
    return zone;
}

}  // namespace Marrowvale
