/*
 * Reads the settings of ground figures from their fields and checks their measures, each class
 * calling its base first so that the shared fields come before its own.
 */
#include "platform/render/ground_marks.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void GroundMark::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("color", color);
    fields("fill", fill);
    fields("line_width", line_width);
}

void GroundRing::Describe(Fields& fields) {
    GroundMark::Describe(fields);
    fields("radius", radius);
    fields.Check(radius >= 0, "radius", "a radius of 0 or more");
    fields("dashes", dashes);
    fields.Check(dashes >= 0, "dashes", "a count of 0 or more");
}

void GroundRect::Describe(Fields& fields) {
    GroundMark::Describe(fields);
    fields("size", size);
    // A rectangle is mirrored through its object's scale, not through its size; 0 passes.
    fields.Check(size.x >= 0 && size.y >= 0, "size", "measures of 0 or more");
}

}  // namespace Marrowvale
