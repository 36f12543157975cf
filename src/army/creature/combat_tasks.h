#pragma once

#include "army/creature/ai_state.h"

/// The ways of fighting. All but the first two go for the brain's target, and stand still without one.
namespace Marrowvale::Tasks {

/// Draws a shooting weapon while there is ammunition and room to use it, and else a blade or a spear.
struct ChooseWeapon : AITask {
    void Describe(Fields& fields) override;
    void Update(Brain& brain) const override;

    float cornered = 1.6f;  // a foe this near leaves a man on foot no room to shoot,
    float clear = 6;        // until all are this far off again
};

/// Fights whoever is within reach, his target first, without giving up his place, unless he is one of the few
/// who go for a foe who makes for the commander.
struct Guard : AITask {
    void Describe(Fields& fields) override;
    void Update(Brain& brain) const override;

    float sally = 0;     // how far he leaves his place to meet a foe
    float helps = 8;     // the gap to a foe who sets upon one of his side, from which he goes for him,
    float strays = 12;   // as long as that foe is this near his place
    int rescuers = 0;    // how many of his side go to the aid of their commander when a foe makes for him
    bool stands = true;  // stops to fight; otherwise he strikes in passing and holds his fire on foot
};

/// Closes in and strikes.
struct Melee : AITask {
    void Update(Brain& brain) const override;
};

/// Comes within range and shoots, and falls back from a foe who comes too near.
struct Skirmish : AITask {
    void Describe(Fields& fields) override;
    void Update(Brain& brain) const override;

    float too_near = 7;
};

/// Gallops through the enemy, rides on, wheels and comes again.
struct RideDown : AITask {
    void Describe(Fields& fields) override;
    void Update(Brain& brain) const override;

    float overrun = 16;  // how far he rides on
    float pace = 0;  // how far behind the front of his side's charging foot he rides, until they near the foe
};

/// Rides round the enemy, and shoots.
struct Circle : AITask {
    void Describe(Fields& fields) override;
    void Start(Brain& brain) const override;
    void Update(Brain& brain) const override;

    float radius = 14;
    float field = 40;  // how far from the middle of the field he rides before he turns back
    float pace = 0;    // as of `RideDown`
    float clear = 0;   // how near he lets men on foot come before he gallops off from them
};

}  // namespace Marrowvale::Tasks
