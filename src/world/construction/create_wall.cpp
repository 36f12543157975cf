#include "world/construction/create_wall.h"

#include "core/services/the_controls.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"

namespace Marrowvale {

namespace {

constexpr float kPoleSpacing = 6;

Vector3 PoleAtPointer() {
    return CreateWall::snapPosition(TheControls::Get()->GetMouseWorldPos());
}

}  // namespace

Vector3 CreateWall::snapPosition(Vector3 pos) {
    return {std::floor(pos.x + 0.5f), std::floor(pos.y + 0.5f), std::floor(pos.z + 0.5f)};
}

void CreateWall::Arm(ConstructionData* wall) {
    data = wall;
    Object().SetActive(true);
    setStart();
}

void CreateWall::setStart() {
    Disarm();
    TheControls::Get()->onClick.Connect(this, &CreateWall::startFence);
    TheControls::Get()->onRelease.Connect(this, &CreateWall::setFence);
}

void CreateWall::startFence() {
    // The player has gone on to place something else, and this press belongs to that.
    if (const Buildable* ghost = TheControls::Get()->GetGhost()) {
        const auto* building = ghost->GetComponent<Construction>();
        if (!building || building->data != data) return Object().SetActive(false);
    }
    creating = true;
    if (CanPay()) {
        lastPole = PoleAtPointer();
    } else {
        setFence();
    }
}

void CreateWall::OnUpdate() {
    if (creating) {
        updateFence();
    } else if (TheControls::Get()->GetSelectMode() != SelectMode::Build) {
        Object().SetActive(false);  // its ghost was dropped before a line began
    }
}

void CreateWall::updateFence() {
    if (const Vector3 current = PoleAtPointer(); Distance(lastPole, current) > kPoleSpacing)
        createFenceSegment(current);
}

void CreateWall::createFenceSegment(Vector3 current) {
    if (!CanPay()) return setFence();
    const Vector3 middle = (lastPole + current) / 2;
    if (std::ranges::all_of(std::array{lastPole, middle, current}, Buildable::IsBuildingLand))
        Construction::Place(data, middle, Quaternion::LookRotation(lastPole - middle));
    lastPole = current;
}

void CreateWall::setFence() {
    if (std::exchange(creating, false)) Object().SetActive(false);
}

void CreateWall::OnDisable() {
    creating = false;
    Disarm();
}

void CreateWall::Disarm() {
    if (TheControls* controls = TheControls::Get()) {
        controls->onClick.Disconnect(this);
        controls->onRelease.Disconnect(this);
    }
}

bool CreateWall::CanPay() const {
    return data && data->HasCraftCost();
}

}  // namespace Marrowvale
