#pragma once

#include "army/creature/damage.h"

namespace Marrowvale {

/// An arrow or a javelin. It flies in an arc, wounds the first foe in its way, and else sticks in the ground
/// for a while.
class Missile : public DamageDealer {
public:
    /// The seconds that a flight over `distance` takes.
    static float FlightTime(float distance, float speed);

    void Describe(Fields& fields) override;

    /// Sends it from where it is on the arc that comes down on `point`, covering `speed` metres of ground a
    /// second.
    void Launch(Creature& shooter, Vector3 point, float speed);

    float linger = 6;           // seconds in the ground
    float against_cavalry = 1;  // its weapon's, which multiplies a hit on a rider or a mount

private:
    void OnUpdate() override;

    Creature* FindVictim(Vector3 from, Vector3 to) const;

    Ref<Creature> shooter;
    Vector3 velocity;
};

}  // namespace Marrowvale
