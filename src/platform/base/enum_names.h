#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Marrowvale {

/// Members of a scoped enumeration are known by name when their values lie in [0, kNamedEnumValues).
inline constexpr int kNamedEnumValues = 256;

namespace Detail {

// The compiler spells the value out in the signature: "... = Slot::Hand]" for a member, "... = (Slot)3]"
// otherwise.
template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view MemberName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> MemberNames(std::integer_sequence<int, Values...>) {
    return {MemberName(Signature<static_cast<Enum>(Values)>())...};
}

}  // namespace Detail

/// The members' names indexed by value, empty where there is no member.
template <class Enum>
inline constexpr auto kEnumNames =
    Detail::MemberNames<Enum>(std::make_integer_sequence<int, kNamedEnumValues>{});

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view{};
}

}  // namespace Marrowvale
