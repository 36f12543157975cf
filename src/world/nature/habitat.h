#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Node;
class Random;

/// From `min` to `max`, both included; `[min, max]` in content.
struct Interval {
    bool Contains(float value) const { return value >= min && value <= max; }

    float min = -kInfinity;
    float max = kInfinity;
};

void ReadValue(const Node& node, Interval& interval, Fields& fields);

/// The kind of ground that a group of scattered objects lives on. By default that is any dry land.
struct Habitat {
    void Describe(Fields& fields);

    /// Whether an object of radius `size` may stand at `pos` on a map scattered around `origin`. Roads and
    /// clearings suit nothing. The answer never depends on what has been built or felled, since a loaded game
    /// must scatter exactly as the new one did.
    bool Suits(Vector3 pos, float size, Vector3 origin) const;

    Interval shore{1, kInfinity};  // from the water's edge; negative in the water
    Interval slope;                // in degrees
    Interval height;
    Interval distance;  // from the origin
    int clumps = 0;     // the groves or outcrops that the group gathers in; 0 spreads it evenly
    float clump_radius = 8;
    bool faces_water = false;  // its objects turn downhill
};

/// The groves or outcrops of one group: dense in the middle, and thinning toward the rim.
class Clumps {
public:
    /// Without centres, everywhere is admitted.
    Clumps(std::vector<Vector3> centers, float radius) : centers(std::move(centers)), radius(radius) {}

    bool Admits(Vector3 pos, Random& random) const;

private:
    std::vector<Vector3> centers;
    float radius;
};

/// Keeps the scatter off a disc around its object: the colony's site, or a landmark. It belongs on scenery
/// that never moves or goes.
class Clearing final : public Component, public Registered<Clearing> {
public:
    static bool AnyTouches(Vector3 pos, float size);

    void Describe(Fields& fields) override;

    float radius = 1;  // grows with the object
    float spares = 0;  // the size up to which an object may stay, so that a meadow keeps its grass
};

}  // namespace Marrowvale
