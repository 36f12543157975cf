#pragma once

#include "army/creature/damage.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Rider;

/// A horse or a camel. At a gallop it tramples its rider's foes, which is the damage that it deals.
class Mount : public DamageDealer, public Registered<Mount> {
public:
    /// The nearest living mount without a rider.
    static Mount* FindFree(Vector3 position, float range);

    void Describe(Fields& fields) override;

    Creature& GetCreature() const { return *creature; }
    Rider* GetRider() const { return rider; }
    bool IsFree() const;

    /// Stops and rears for a second, then makes for the attacker. It ignores its rider meanwhile.
    void Neigh(SceneObject* attacker);
    bool IsRearing() const;
    /// Runs off, as it does when its rider falls.
    void Bolt();
    /// Where the rider sits, in its own space. The saddle follows the animation only while it rears.
    Transform Seat() const;

    Vector3 seat = {0, 1.5f, 0};
    std::string seat_bone = "body";
    float trample_speed = 5.5f;  // the least that hurts
    float carcass_time = 8;      // seconds; negative keeps it
    AudioClip* hoof_sound = nullptr;
    AudioClip* cry_sound = nullptr;
    Ref<SceneObject> dust;  // switched on at a gallop

private:
    friend class Rider;

    void OnCreate() override;
    void OnUpdate() override;

    void Fall();
    void Trample();
    /// He stands his ground with a spear levelled at it.
    bool IsSetAgainst(const Creature& man) const;
    /// Runs onto his spear, and rears.
    void Impale(Creature& man);
    Routine Recover(Ref<SceneObject> attacker);

    Creature* creature = nullptr;
    Ref<Rider> rider;
    Ref<Creature> last_trampled;
    double next_trample = 0;
    double next_hoofbeat = 0;
};

}  // namespace Marrowvale
