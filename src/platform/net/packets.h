#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/quaternion.h"

namespace Marrowvale {

/// The host gives each player a number of its own, and never the same one twice.
using PlayerId = std::uint32_t;
inline constexpr PlayerId kNoPlayer = 0;

/// What one player does in one tick.
struct InputRecord {
    std::array<Vector3, 2> axes{};  // each part from -1 to 1
    std::array<std::uint32_t, 2> buttons{};
};

/// What travels between a host and its clients. All of it comes from outside, and `Decode` is the one gate.
namespace Packets {

inline constexpr std::uint32_t kProtocolVersion = 1;

/// A client's first word.
struct Hello {
    std::uint32_t version = kProtocolVersion;
    std::string session;
};

struct ObjectState {
    std::uint32_t id = 0;
    std::uint32_t kind = 0;  // an index into the templates that both ends list
    PlayerId input_authority = kNoPlayer;
    Vector3 position;
    Quaternion rotation;
    std::vector<std::uint32_t> properties;
};

/// The whole world after one tick, so a lost snapshot costs nothing: what it does not list is gone.
struct Snapshot {
    PlayerId receiver = kNoPlayer;
    std::vector<ObjectState> objects;
};

using Packet = std::variant<Hello, InputRecord, Snapshot>;
using Bytes = std::vector<std::uint8_t>;

Bytes Encode(Packet packet);
/// Nothing for a packet of the wrong size or with a value that is not finite. Axes come clamped and rotations
/// normalised.
std::optional<Packet> Decode(std::span<const std::uint8_t> bytes);

}  // namespace Packets
}  // namespace Marrowvale
