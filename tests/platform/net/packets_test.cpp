/*
 * Sends packets through Encode and Decode and checks what survives, what is tamed and what is
 * refused.
 */
#include "platform/net/packets.h"

#include <gtest/gtest.h>

namespace Marrowvale::Packets {
namespace {

TEST(Packets, EachKindComesBackWholeAndNoOtherSizeIsAccepted) {
    const Packet samples[] = {
        Hello{.session = "court"},
        InputRecord{{Vector3{1, 0, -1}, Vector3{0, 0.5f, 0}}, {1, 2}},
        Snapshot{3, {{7, 0, 3, {1, 2, 3}, {}, {4, 5}}, {8}}},
    };
    for (const Packet& sample : samples) {
        Bytes bytes = Encode(sample);
        // Comparing bytes after a second encoding covers the whole packet without needing equality
        // on its types.
        EXPECT_EQ(Encode(Decode(bytes).value()), bytes);
        // Tries each shorter length, the empty one included; one byte too many is refused below.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(Decode({bytes.data(), size})) << size;
        bytes.push_back(0);
        EXPECT_FALSE(Decode(bytes));
    }
}

TEST(Packets, AxesAreClampedAndValuesMustBeFinite) {
    const Packet tamed = Decode(Encode(InputRecord{{Vector3{9, -1e30f, 0.5f}}})).value();
    EXPECT_EQ(std::get<InputRecord>(tamed).axes[0], (Vector3{1, -1, 0.5f}));
    // NaN fails every ordered comparison, so clamping to a range cannot be relied on to remove it.
    EXPECT_FALSE(Decode(Encode(InputRecord{{Vector3{std::nanf(""), 0, 0}}})));
    EXPECT_FALSE(Decode(Encode(Snapshot{1, {{.position = {0, kInfinity, 0}}}})));
}

}  // namespace
}  // namespace Marrowvale::Packets
