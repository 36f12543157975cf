/*
 * Runs a timer in game hours and, whenever it passes the interval, tries once to make an object
 * from `spawn_data` nearby. The timer is mirrored into the object's `UniqueID` at each unpaused
 * update and read back at the start, so a loaded game resumes the wait where it stood. Without a
 * `UniqueID` the wait begins again from the value in content.
 */
#include "world/nature/spawner.h"

#include "core/data/mv_data.h"
#include "core/game/the_game.h"
#include "core/save/unique_id.h"
#include "core/services/physics_tool.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "world/objects/mv_object.h"
#include "world/objects/random_place.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kTimerTag = "timer";

}  // namespace

void Spawner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("spawn_interval", spawn_interval);
    fields.Check(spawn_interval >= 0, "spawn_interval", "an interval of 0 or more");
    fields("spawn_radius", spawn_radius);
    fields.Check(spawn_radius >= 0, "spawn_radius", "a radius of 0 or more");
    fields("spawn_max", spawn_max);
    fields.Check(spawn_max >= 0, "spawn_max", "a count of 0 or more");
    fields("spawn_max_radius", spawn_max_radius);
    fields.Check(spawn_max_radius >= 0, "spawn_max_radius", "a radius of 0 or more");
    fields("valid_floor_layer", valid_floor_layer);
    fields("spawn_data", spawn_data);
    fields("spawn_timer", spawn_timer);
    fields.Check(spawn_timer >= 0, "spawn_timer", "a time of 0 or more");
}

int Spawner::CountObjectsInRange() const {
    int count = 0;
    for (const MVData* data : spawn_data) {
        // Objects are matched by their exact data, so data listed twice has its objects counted
        // twice and fills the spawner sooner.
        count += MVObject::CountObjectsInRadius(data, Position(), spawn_max_radius);
    }
    return count;
}

void Spawner::SpawnIfNotMax() {
    if (!IsFull()) Spawn();
}

void Spawner::Spawn() {
    MVData* data = Random::Shared().Pick(spawn_data);
    if (!data) return;
    const Vector3 pos = Position() + RandomOffset(0, spawn_radius);
    Vector3 ground;
    // There is one draw of a place for each attempt. If no ground is found there, nothing is made
    // until the next interval has passed.
    if (PhysicsTool::FindGroundPositionObstacle(pos, valid_floor_layer, ground, false,
                                                PhysicsTool::kAnyHeight)) {
        MVObject::Create(data, ground);
    }
}

void Spawner::OnCreate() {
    unique_id = GetComponent<UniqueID>();
}

void Spawner::OnStart() {
    // A stored time replaces the head start that content may give.
    if (unique_id && unique_id->HasFloat(kTimerTag)) spawn_timer = unique_id->GetFloat(kTimerTag);
}

void Spawner::OnUpdate() {
    const TheGame* game = TheGame::Get();
    if (!game || game->IsPaused()) return;
    spawn_timer += game->GetFrameHours();
    // The timer restarts from 0 whether or not anything was made, and the excess is dropped: at an
    // interval of 8, a step from 7.9 to 8.2 leaves 0, not 0.2. A long frame thus makes one attempt
    // at most.
    if (spawn_timer > spawn_interval) {
        spawn_timer = 0;
        SpawnIfNotMax();
    }
    // Stored last, so that a game saved in this frame does not make the attempt again.
    if (unique_id) unique_id->SetFloat(kTimerTag, spawn_timer);
}

void SpawnFX::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("lifetime", lifetime);
    fields.Check(lifetime >= 0, "lifetime", "a time of 0 or more");
}

}  // namespace Marrowvale
