#pragma once

#include "platform/math/color.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// A flat figure that lies on the terrain under its object and grows with the object's X and Z scale, while
/// its line keeps its width.
class GroundMark : public Component {
public:
    void Describe(Fields& fields) override;

    Color color;                // of the line
    Color fill = {1, 1, 1, 0};  // of the inside
    float line_width = 0.12f;
};

/// A circle on the ground: a selection, a range, a zone.
class GroundRing : public GroundMark, public Registered<GroundRing> {
public:
    void Describe(Fields& fields) override;

    float radius = 1;
    int dashes = 0;  // 0 for an unbroken line
};

/// A rectangle on the ground, turned with its object: the drag box, a footprint. Its scale may be negative.
class GroundRect : public GroundMark, public Registered<GroundRect> {
public:
    void Describe(Fields& fields) override;

    Vector2 size = {1, 1};
};

}  // namespace Marrowvale
