#pragma once

#include <functional>
#include <span>

#include "platform/resource/node.h"

namespace Marrowvale {

/// The entries of a list, or the node itself: for wherever content may give one value or several.
std::span<const Node> OneOrMany(const Node& node);

/// `entry` laid over all that it `extends`. `find` gives the entry of a name, or null.
Node Inherit(const Node& entry, const std::function<const Node*(const Node& name)>& find);

}  // namespace Marrowvale
