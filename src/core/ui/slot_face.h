#pragma once

#include <string_view>

#include "platform/base/ref.h"

namespace Marrowvale {

class Fields;
class Image;
class Sprite;
class Text;

/// The picture, name and count that most slots show. A template may leave any of them out.
struct SlotFace {
    void DescribeFace(Fields& fields);

    /// A count of 0 or less is not shown.
    void ShowFace(Sprite* sprite, std::string_view name, int count) const;

    Ref<Text> title;
    Ref<Image> icon;
    Ref<Text> quantity;
};

}  // namespace Marrowvale
