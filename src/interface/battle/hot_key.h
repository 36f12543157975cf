#pragma once

#include "platform/input/keys.h"
#include "platform/scene/component.h"
#include "platform/scene/registered.h"
#include "platform/ui/hold_repeat.h"

namespace Marrowvale {

class Text;

/// Lets a key press the `Button` on its object for as long as that shows, and writes the key's name on it. A
/// button that repeats under a held press repeats under a held key too. Keys that go down in the same frame
/// press their buttons in the order in which they went down, so that what the last of them does is what
/// stands.
class HotKey final : public Component, public Registered<HotKey> {
public:
    void Describe(Fields& fields) override;

    Key key = Key::None;
    Key also = Key::None;  // another key that does the same, as the keypad's plus does the plus key's work
    Ref<Text> caption;     // hidden from a player who uses his fingers

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Hands this frame's presses out to the keys that take them, one press after another.
    static void Deal();
    bool Takes(Key pressed) const;
    void Fire();
    bool IsHeld() const;

    std::int64_t shown_in = 0;  // the frame; the press that brought it up is not for it
    std::int64_t fired_in = -1;
    HoldRepeat rhythm;
    bool holding = false;
};

}  // namespace Marrowvale
