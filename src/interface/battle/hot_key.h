#pragma once

#include "platform/input/keys.h"
#include "platform/scene/component.h"
#include "platform/ui/hold_repeat.h"

namespace Marrowvale {

class Text;

/// Lets a key press the `Button` on its object for as long as that shows, and writes the key's name on it. A
/// button that repeats under a held press repeats under a held key too.
class HotKey final : public Component {
public:
    void Describe(Fields& fields) override;

    Key key = Key::None;
    Key also = Key::None;  // another key that does the same, as the keypad's plus does the plus key's work
    Ref<Text> caption;     // hidden from a player who uses his fingers

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool IsHeld() const;

    std::int64_t shown_in = 0;  // the frame; the press that brought it up is not for it
    HoldRepeat rhythm;
    bool holding = false;
};

}  // namespace Marrowvale
