/*
 * Ties states and their transitions to content keys, and checks them.
 */
#include "army/creature/ai_state.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void AIState::Transition::Describe(Fields& fields) {
    fields.Required("if", decision);
    fields("then", on_yes);
    fields("else", on_no);
    fields("interval", interval);
    fields.Check(on_yes || on_no, "then", "a state to go to");
}

void AIState::Describe(Fields& fields) {
    fields("tasks", tasks);
    fields("transitions", transitions);
    // `Brain::next_asking` has this many slots, indexed by transition, so a ninth would be written
    // past its end.
    fields.Check(transitions.size() <= kMaxTransitions, "transitions", "at most 8 transitions");
}

void DefaultDivisionAIStates::Describe(Fields& fields) {
    fields.Required("states", states);
}

}  // namespace Marrowvale
