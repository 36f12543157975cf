#pragma once

#include <cstring>

#include "platform/storage/nrbf/format.h"

namespace Marrowvale::Nrbf {

/// 0 for the types of no fixed size.
std::size_t SizeOf(PrimitiveType type);

/// Takes a stream's bytes from the front. Running past the end throws `Truncated`, and a malformed length
/// `Error`, each saying at which byte.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : whole(bytes), rest(bytes) {}

    /// A declared length may not fit a narrow `size_t`, so it is compared as it was read.
    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw Truncated(At("the data ends too soon"));
        const std::string_view taken = rest.substr(0, static_cast<std::size_t>(count));
        rest.remove_prefix(taken.size());
        return taken;
    }

    template <class Number>
    Number Read() {
        Number number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    /// A string, after its length in seven-bit groups.
    std::string_view ReadText();

    /// What is still to be read.
    std::string_view Rest() const { return rest; }
    /// The problem, and the byte at which it was found.
    std::string At(std::string_view problem) const;

private:
    std::string_view whole;
    std::string_view rest;
};

}  // namespace Marrowvale::Nrbf
