#pragma once

#include <optional>
#include <vector>

#include "army/creature/creature.h"

namespace Marrowvale {

/// A brain's movement control: it finds the way to a destination or after a target, and steers the creature
/// along it a few times a second.
///
/// A manoeuvre (closing in on a foe, standing to shoot) overrides the destination without forgetting it, so a
/// soldier who has fought goes back to his place in the line.
class Navigator : public Component {
public:
    /// With `move` off it only notes the place.
    void SetDestination(Vector3 position, bool move = true);
    /// With `move` on it follows the target wherever that goes, unless its formation does so for it.
    void SetTarget(SceneObject* value, bool move = true);
    void ClearTarget();
    /// Gives up the destination, the chase and any manoeuvre.
    void Stop();

    /// Manoeuvres; each holds until the next, or until `Resume`.
    void Approach(Vector3 point, Gait gait, float within);
    void Stand();
    void Resume();

    SceneObject* Target() const { return target; }
    /// Null for a target that is no creature.
    Creature* TargetCreature() const { return target_creature; }
    std::optional<Vector3> Destination() const { return destination; }
    /// It is there, or as near as the crowd and the ground allow.
    bool HasArrived() const { return arrived; }

    bool follows_target = false;
    float follow_distance = 2.5f;
    bool hurries = false;  // sprints while it is far from its destination
    Ref<Creature> last_enemy_target;
    Ref<Creature> nearest_enemy;  // as the last search found it
    double nearest_enemy_until = 0;
    Signal<Vector3> onArrived;

private:
    struct Leg {
        Vector3 point;
        Gait gait = Gait::Run;
        float within = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void Travel(float within);
    bool IsHeldUp(float distance);
    bool IsCrowdedOut(float distance) const;
    /// Nobody stands on the destination, and nothing between.
    bool IsVacant() const;
    void Steer(const Leg& leg);
    void Plan(Vector3 point);

    double next_step = 0;
    Creature* creature = nullptr;
    Ref<SceneObject> target;
    Ref<Creature> target_creature;
    std::optional<Vector3> destination;
    bool manoeuvring = false;
    bool arrived = true;
    float settled_distance = 0;  // from the destination, on arrival
    float best_distance = 0;
    double progress_time = 0;      // when `best_distance` last fell, or it arrived
    std::vector<Vector3> corners;  // of the way round obstacles, the next one last; none in the open
    Vector3 planned_for;
    Vector3 planned_end;  // the nearest to that that can be reached
    double next_plan = 0;
};

}  // namespace Marrowvale
