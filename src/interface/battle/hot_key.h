#pragma once

#include "platform/input/keys.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Text;

/// Lets a key press the `Button` on its object for as long as that shows, and writes the key's name on it.
class HotKey final : public Component {
public:
    void Describe(Fields& fields) override;

    Key key = Key::None;
    Ref<Text> caption;  // hidden from a player who uses his fingers

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    std::int64_t shown_in = 0;  // the frame; the press that brought it up is not for it
};

}  // namespace Marrowvale
