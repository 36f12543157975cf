#include "world/construction/create_wall.h"

#include "core/services/the_controls.h"
#include "platform/terrain/terrain.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"

namespace Marrowvale {

namespace {

constexpr float kPoleSpacing = 6;
// The most that a slow stroke lays in one go along an axis, and less than a segment's model spans.
constexpr float kLongestSegment = 7;

Vector3 PoleAtPointer() {
    return CreateWall::snapPosition(TheControls::Get()->GetMouseWorldPos());
}

/// A pole on the straight line between two, standing on the ground as the pointer's poles do.
Vector3 PoleBetween(Vector3 from, Vector3 to, float share) {
    Vector3 pole = Lerp(from, to, share);
    if (const Terrain* terrain = Terrain::Get()) pole.y = std::floor(terrain->HeightAt(pole) + 0.5f);
    return pole;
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
    TheControls::Get()->onRelease.Connect(this, &CreateWall::OnRelease);
}

void CreateWall::startFence() {
    // The player has gone on to place something else, and this press belongs to that.
    if (const Buildable* ghost = TheControls::Get()->GetGhost()) {
        const auto* building = ghost->GetComponent<Construction>();
        if (!building || building->data != data) return Object().SetActive(false);
    }
    creating = true;
    if (CanLay()) {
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

// The pointer may cross many segments' lengths in one frame, and each of them is laid, or a fast stroke would
// leave gaps.
void CreateWall::updateFence() {
    const Vector3 current = PoleAtPointer();
    const float distance = Distance(lastPole, current);
    if (distance <= kPoleSpacing) return;
    const int segments = CeilToInt(distance / kLongestSegment);
    const Vector3 from = lastPole;
    for (int segment = 1; segment < segments && creating; ++segment)
        createFenceSegment(
            PoleBetween(from, current, static_cast<float>(segment) / static_cast<float>(segments)));
    if (creating) createFenceSegment(current);
}

void CreateWall::createFenceSegment(Vector3 current) {
    if (!CanLay()) return setFence();
    const Vector3 middle = (lastPole + current) / 2;
    if (std::ranges::all_of(std::array{lastPole, middle, current}, Buildable::IsBuildingLand))
        Construction::Place(data, middle, Quaternion::LookRotation(lastPole - middle));
    lastPole = current;
}

void CreateWall::setFence() {
    if (std::exchange(creating, false)) Object().SetActive(false);
}

// The release may come in the frame that the pointer got there, which has laid nothing yet.
void CreateWall::OnRelease() {
    if (creating) updateFence();
    setFence();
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

bool CreateWall::CanLay() const {
    return data && data->HasCraftCost() && !Construction::IsAtLimit(*data);
}

}  // namespace Marrowvale
