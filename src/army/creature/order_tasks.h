#pragma once

#include "army/creature/ai_state.h"

/// The tasks that carry out a division's command. They say where a soldier belongs; fighting on the way there
/// is left to the tasks beside them.
namespace Marrowvale::Tasks {

/// Stays where he is; a formation draws up where it stands.
struct Halt : AITask {
    void Start(Brain& brain) const override;
};

/// Goes to the place that his division was shown.
struct GoToPoint : AITask {
    void Start(Brain& brain) const override;
};

struct FollowLeader : AITask {
    void Start(Brain& brain) const override;
    void Update(Brain& brain) const override;
};

/// Goes after the enemy whom his division was shown, and when there is none, gives it the nearest.
struct PursueFocus : AITask {
    void Start(Brain& brain) const override;
    void Update(Brain& brain) const override;
};

}  // namespace Marrowvale::Tasks
