#pragma once

#include "units/colonists/needs.h"

namespace Marrowvale {

class Soldier;

/// A soldier's needs and skills. They move at fixed rates whatever the game mode, he never rests, and his
/// health comes back only through what he eats or is given.
class SoldierAttribute : public Needs {
public:
    Soldier* GetSoldier() const { return soldier; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SlipAway();

    Ref<Soldier> soldier;
};

}  // namespace Marrowvale
