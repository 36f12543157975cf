#pragma once

#include "platform/net/packets.h"

namespace Marrowvale {

/// Bit numbers in a set of buttons.
enum class InputButtons { JUMP = 0, MainAttack = 1 };

constexpr std::uint32_t ButtonBit(InputButtons button, bool down = true) {
    return down ? 1u << static_cast<int>(button) : 0;
}

/// What a player of the shared courtyard does in one tick.
struct NetworkInputData {
    static NetworkInputData From(const InputRecord& record) {
        return {record.axes[0], record.buttons[0], record.axes[1], record.buttons[1]};
    }
    InputRecord ToRecord() const { return {{movementInput, m_InputAxis}, {buttons, MainAttack}}; }

    Vector3 movementInput;  // the letter keys alone
    std::uint32_t buttons = 0;
    Vector3 m_InputAxis;  // letters or arrows
    std::uint32_t MainAttack = 0;
};

}  // namespace Marrowvale
