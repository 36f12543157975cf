/*
 * Names a billboard's fields after those of Component, and refuses a size with a negative measure;
 * 0 is allowed.
 */
#include "platform/render/billboard.h"

#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

void Billboard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields.Check(size.x >= 0 && size.y >= 0, "size", "measures of 0 or more");
    fields("color", color);
    fields("on_top", on_top);
}

}  // namespace Marrowvale
