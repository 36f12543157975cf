#pragma once

#include <set>
#include <string>

#include "platform/resource/node.h"

namespace Marrowvale {

/// What the phrases of a story may refer to, besides definitions and assets.
struct StoryNames {
    using Set = std::set<std::string, std::less<>>;

    Set events;
    Set groups;
    Set props;
    Set regions;
};

/// Turns the short sentences of a story (docs/content/events.md) into the fields of components:
/// "item wood >= 300" into those of an `EventCondition`, "gain 50 coin" into those of an `EventEffect`.
namespace Phrases {

Node Trigger(const Node& phrase, const StoryNames& names);
Node Condition(const Node& phrase, const StoryNames& names);
Node Effect(const Node& phrase, const StoryNames& names);

/// Refuses a `name` that is not among `known`; `what` completes "expected the name of ...".
void RequireKnown(const Node& name, const StoryNames::Set& known, std::string_view what);

}  // namespace Phrases
}  // namespace Marrowvale
