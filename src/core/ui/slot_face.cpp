/*
 * Fills a slot's picture, name and count, passing over whichever of them its template lacks.
 */
#include "core/ui/slot_face.h"

#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {

void SlotFace::DescribeFace(Fields& fields) {
    fields("title", title);
    fields("icon", icon);
    fields("quantity", quantity);
}

void SlotFace::ShowFace(Sprite* sprite, std::string_view name, int count) const {
    if (icon) icon->SetSprite(sprite);
    if (title) title->SetText(name);
    if (quantity) {
        quantity->SetNumber(count);
        // A count of 0 disables the text; a later 3 enables it again.
        quantity->SetEnabled(count > 0);
    }
}

}  // namespace Marrowvale
