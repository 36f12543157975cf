#pragma once

#include <optional>
#include <string_view>

namespace Marrowvale {

/// A key by its place on the keyboard, named after the US layout. Content spells keys as they stand here.
enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash, Backquote,
    KeypadPlus, KeypadMinus,
    /// Any key without a name of its own.
    Other,
    // clang-format on
};

enum class MouseButton { Left, Right, Middle };

/// Takes "w", "Space", "left shift" or "3": case and spaces do not matter.
std::optional<Key> KeyNamed(std::string_view name);

/// `digit` runs from 0 to 9.
constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

}  // namespace Marrowvale
