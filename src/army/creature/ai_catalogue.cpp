/*
 * Builds tasks and decisions from the names that content gives them. The type lists in the two
 * `ReadValue` overloads are the whole vocabulary, so a new class can be read only once it is
 * listed there.
 */
#include "army/creature/combat_tasks.h"
#include "army/creature/decisions.h"
#include "army/creature/order_tasks.h"
#include "platform/resource/classes.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

/// Reads whichever of `Kinds` the node names.
template <class... Kinds, class Base>
void ReadKind(const Node& node, std::unique_ptr<Base>& value) {
    if (node.IsMap() && node.AsMap().size() != 1) node.Expected("one name with its fields");
    const std::string& name = node.IsMap() ? node.AsMap()[0].Key() : node.AsString();
    // Emptied first, so that an object from an earlier read cannot hide an unknown name from the
    // check below.
    value.reset();
    ((name == Classes::NameOf(typeid(Kinds)) ? void(value = std::make_unique<Kinds>()) : void()), ...);
    if (!value) node.Expected((std::string("one of") + ... + (" " + Classes::NameOf(typeid(Kinds)))));
    // A bare `Melee` loads from an empty map, `Skirmish: {too_near: 4}` from its single entry.
    Fields::Load(node.IsMap() ? node.AsMap()[0] : node.MakeMap(), *value);
}

}  // namespace

void ReadValue(const Node& node, std::unique_ptr<AITask>& task, Fields&) {
    using namespace Tasks;
    ReadKind<Halt, GoToPoint, FollowLeader, PursueFocus, ChooseWeapon, Guard, Melee, Skirmish, RideDown,
             Circle>(node, task);
}

void ReadValue(const Node& node, std::unique_ptr<AIDecision>& decision, Fields&) {
    using namespace Decisions;
    ReadKind<Always, Arrived, InFormation, LookFor, CheckCommand, CheckDivision, CheckTeam, CheckDameger>(
        node, decision);
}

}  // namespace Marrowvale
