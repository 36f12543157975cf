/*
 * Reads length-prefixed text through Read and Take, which move the shared position on, and words
 * errors with that position.
 */
#include "platform/storage/nrbf/byte_reader.h"

#include <fmt/core.h>

namespace Marrowvale::Nrbf {
namespace {

constexpr int kMaxLengthBytes = 5;

}  // namespace

std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: return 0;
    }
}

std::string_view ByteReader::ReadText() {
    std::uint64_t length = 0;
    for (int index = 0; index < kMaxLengthBytes; ++index) {
        // The lowest group comes first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        const auto part = Read<std::uint8_t>();
        length |= static_cast<std::uint64_t>(part & ~kMoreLength) << (index * kLengthBits);
        if (part < kMoreLength) return Take(length);
    }
    // Reached when the fifth byte still announces another.
    throw Error(At("a broken string length"));
}

std::string ByteReader::At(std::string_view problem) const {
    // Take fails before it moves on, so its error names the byte where the failed read began.
    return fmt::format("{} at byte {}", problem, whole.size() - rest.size());
}

}  // namespace Marrowvale::Nrbf
