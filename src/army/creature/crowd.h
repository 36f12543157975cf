#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Marrowvale {

class Creature;

/// Every living creature that stands on the ground, sorted into a grid once a frame. It keeps bodies out of
/// one another and tells who is near, so that no creature needs a collider. A rider is there as his mount.
class Crowd {
public:
    static constexpr float kLargestRadius = 0.8f;

    /// What its neighbours ask of a creature in this frame.
    struct Pressure {
        Vector3 push;    // out of the bodies that it overlaps
        Vector3 swerve;  // added to its velocity, to get round those in its way
    };

    static void Join(Creature& creature);
    static void Leave(Creature& creature);

    static Pressure PressureOn(const Creature& creature);
    /// Those whose bodies came within `range` of `position` along the ground as the frame began. The list is
    /// good until the next call.
    static const std::vector<Creature*>& Near(Vector3 position, float range);
    /// The same, where they stand now. Some have had their turn in the frame and moved, and others not yet:
    /// whatever decides a blow asks this, so that neither side gains by its turn coming first.
    static const std::vector<Creature*>& NearNow(Vector3 position, float range);

private:
    static void Refresh();
};

}  // namespace Marrowvale
