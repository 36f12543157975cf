#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

/// Marks a seat of the colony.
class Headquarter : public Component, public Registered<Headquarter> {
public:
    static Headquarter* GetNearest(Vector3 pos, float range) { return FindNearest(GetAll(), pos, range); }
    /// The one nearest to the world's origin.
    static Headquarter* GetMain() { return GetNearest({}, kMainRange); }

private:
    static constexpr float kMainRange = 9999;
};

}  // namespace Marrowvale
