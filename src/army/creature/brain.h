#pragma once

#include <array>

#include "army/creature/ai_state.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Creature;
class Navigator;
class SoldierAgent;

/// The will of a creature that the computer leads. A few times a second, and out of step with the others, it
/// asks its state's decisions and then runs the state's tasks.
class Brain : public Component {
public:
    /// What the tasks of the current state remember. Each state begins with a blank one.
    struct Memory {
        int phase = 0;
        Vector3 point;
        double until = 0;
    };

    void Describe(Fields& fields) override;

    /// Begins again from `start_state`, as enabling it does.
    void StartBrain();
    /// Enters `value` in the next update.
    void Play(AIState* value);
    AIState* State() const { return state; }

    // A soldier in a listening division that keeps a formation moves the whole formation with these.
    void SetDestination(Vector3 position, bool move = true);
    void SetTarget(SceneObject* target, bool move = true);

    AIState* start_state = nullptr;
    /// The next thought asks every decision, whatever its interval.
    bool first_decision = false;
    Memory memory;
    /// The foe who makes for his commander, whom he goes to meet.
    Ref<Creature> rescuing;
    // Known from its creation on. It thinks only with the first two; the agent may be null.
    Creature* creature = nullptr;
    Navigator* navigator = nullptr;
    SoldierAgent* agent = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Enter(AIState& value);
    AIState* Decide();
    bool MovesFormation() const;

    double next_thought = 0;
    AIState* state = nullptr;
    AIState* ordered = nullptr;
    std::array<double, AIState::kMaxTransitions> next_asking{};
};

}  // namespace Marrowvale
