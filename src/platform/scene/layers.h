#pragma once

namespace Marrowvale {

/// The layers that objects lie on; content names them as they are spelled here.
enum class Layer {
    Default = 0,        // whatever blocks building
    IgnoreRaycast = 2,  // left out of rays that name no layers
    Water = 4,
    Unit = 8,
    Floor = 9,
    Prop = 10,  // can be clicked, but blocks nothing
};

/// A set of layers, one bit each; a list of layer names in content.
struct LayerMask {
    int bits = 0;

    static constexpr LayerMask Of(Layer layer) {
        return {static_cast<int>(1u << (static_cast<int>(layer) & 31))};
    }
    static constexpr LayerMask All() { return {~0}; }
    static constexpr LayerMask DefaultRays() { return All().Without(Of(Layer::IgnoreRaycast)); }

    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Marrowvale
