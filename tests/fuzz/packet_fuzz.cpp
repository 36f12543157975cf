#include <cstdlib>

#include "platform/net/packets.h"

using namespace Marrowvale;

/// Any bytes are either refused, or give a packet that is accepted again at the same size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::optional<Packets::Packet> packet = Packets::Decode({bytes, size});
    if (!packet) return 0;
    const Packets::Bytes again = Packets::Encode(*packet);
    if (again.size() != size || !Packets::Decode(again)) std::abort();
    return 0;
}
