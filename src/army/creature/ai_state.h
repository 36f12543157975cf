#pragma once

#include <memory>
#include <vector>

#include "platform/resource/asset.h"

namespace Marrowvale {

class Brain;
class Node;

/// Something that a brain does for as long as it is in a state. All brains share it, so whatever it has to
/// remember is kept in `Brain::memory`.
class AITask {
public:
    virtual ~AITask() = default;

    virtual void Describe(Fields&) {}
    virtual void Start(Brain&) const {}
    /// A few times a second.
    virtual void Update(Brain&) const {}
};

/// A question that a brain asks itself.
class AIDecision {
public:
    virtual ~AIDecision() = default;

    virtual void Describe(Fields&) {}
    virtual bool Decide(Brain& brain) const = 0;
};

/// Content writes either as its class name, or as `{Name: {fields}}`.
void ReadValue(const Node& node, std::unique_ptr<AITask>& task, Fields& fields);
void ReadValue(const Node& node, std::unique_ptr<AIDecision>& decision, Fields& fields);

/// One state of a brain: its tasks, and the decisions that lead out of it (docs/content/battles.md).
class AIState : public Definition {
public:
    static constexpr std::size_t kMaxTransitions = 8;

    struct Transition {
        void Describe(Fields& fields);

        std::unique_ptr<AIDecision> decision;
        AIState* on_yes = nullptr;  // null stays
        AIState* on_no = nullptr;
        float interval = 0;  // seconds between askings; 0 asks at every thought
    };

    void Describe(Fields& fields) override;

    std::vector<std::unique_ptr<AITask>> tasks;
    std::vector<Transition> transitions;  // the first that leads somewhere is taken
};

/// The state that a command puts a soldier's brain in, by division id.
class DefaultDivisionAIStates : public Definition {
public:
    void Describe(Fields& fields) override;

    std::vector<AIState*> states;
};

}  // namespace Marrowvale
