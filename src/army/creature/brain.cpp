/*
 * Drives a creature through its states. An order waits in `ordered` until the next thought, which
 * enters it, follows transitions until none leads on, and then updates the tasks of the state it
 * has ended in. A creature without a navigator, or a dead one, never gets that far.
 */
#include "army/creature/brain.h"

#include "army/command/soldier_agent.h"
#include "army/creature/navigator.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr float kThoughtInterval = 0.2f;
constexpr int kMostChanges = 6;  // of state in one thought: states that lead in a circle must not hang it

}  // namespace

void Brain::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("start_state", start_state);
    fields.Operation("StartBrain", this, &Brain::StartBrain);
}

void Brain::StartBrain() {
    first_decision = true;
    Play(start_state);
}

void Brain::Play(AIState* value) {
    // Only noted here, so a task may call this while the tasks of the current state are being run
    // through. Null withdraws a waiting order and leaves the state as it is.
    ordered = value;
    next_thought = 0;
}

void Brain::SetDestination(Vector3 position, bool move) {
    if (MovesFormation()) {
        Division& division = agent->GetDivision();
        division.SetDestination(position, division.formation.Direction());
    } else if (navigator) {
        navigator->SetDestination(position, move);
    }
}

void Brain::SetTarget(SceneObject* target, bool move) {
    const bool together = MovesFormation();
    // He learns the target even when the formation does the moving, but does not set out on his
    // own.
    if (navigator) navigator->SetTarget(target, move && !together);
    if (together) agent->GetDivision().SetTarget(target);
}

void Brain::OnCreate() {
    creature = GetComponent<Creature>();
    navigator = GetComponent<Navigator>();
    agent = GetComponent<SoldierAgent>();
}

void Brain::OnEnable() {
    StartBrain();
}

// A brain thinks once every body has moved in the frame, so that all judge the field as it stands, and no
// side gains by having its turn first.
void Brain::OnLateUpdate() {
    if (Scene::Now() < next_thought && !first_decision) return;
    if (!creature || !navigator || creature->IsDead()) return;
    // Between 0.14 and 0.26 seconds, drawn anew each time, so that brains drift apart.
    next_thought = Scene::Now() + kThoughtInterval * Random::Shared().Range(0.7f, 1.3f);
    // An order enters even the state he is already in, and so restarts its tasks.
    if (AIState* value = std::exchange(ordered, nullptr)) Enter(*value);
    if (!state) return;
    for (int change = 0; change < kMostChanges; ++change) {
        AIState* next = Decide();
        if (!next) break;
        Enter(*next);
    }
    for (const auto& task : state->tasks) task->Update(*this);
}

void Brain::Enter(AIState& value) {
    state = &value;
    memory = {};
    // Zero times make every decision of the new state due at once.
    next_asking = {};
    for (const auto& task : state->tasks) task->Start(*this);
}

AIState* Brain::Decide() {
    // The flag lasts for one round of questions; later rounds in the same thought keep to the
    // intervals.
    const bool asks_all = std::exchange(first_decision, false);
    for (std::size_t i = 0; i < state->transitions.size(); ++i) {
        const AIState::Transition& transition = state->transitions[i];
        if (!asks_all && Scene::Now() < next_asking[i]) continue;
        next_asking[i] = Scene::Now() + transition.interval;
        AIState* next = transition.decision->Decide(*this) ? transition.on_yes : transition.on_no;
        // An answer that leads nowhere, or back to the current state, lets the next transition be
        // asked, and the tasks run on without a restart.
        if (next && next != state) return next;
    }
    return nullptr;
}

bool Brain::MovesFormation() const {
    return agent && agent->GetDivision().IsListening() && agent->IsInFormation();
}

}  // namespace Marrowvale
