#include "platform/render/billboard.h"

#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

void Billboard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields("color", color);
    fields("on_top", on_top);
}

}  // namespace Marrowvale
