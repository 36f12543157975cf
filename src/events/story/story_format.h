#pragma once

namespace Marrowvale {

class Node;

/// The shorthand `story: {folder: stories, regions: rigs/regions}`. It turns every entry of the folder's
/// files (docs/content/events.md) into children of `object`: events with their lines, groups and props.
/// `regions` is the template whose regions the events may name.
void ExpandStory(const Node& value, Node& object);

}  // namespace Marrowvale
