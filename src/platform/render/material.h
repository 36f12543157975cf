#pragma once

#include "platform/math/color.h"

namespace Marrowvale {

enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// How a model's surface meets what lies behind it. A plain value: copy it to keep a variant.
struct Material {
    /// What a material lets the game change.
    enum class Property { Color, MainTexture, SourceBlend, DestinationBlend, DepthWrite };

    static constexpr int kDefaultQueue = -1;
    static constexpr int kCutoutQueue = 2450;
    static constexpr int kBlendedQueue = 3000;

    constexpr bool Has(Property property) const { return (locked & Bit(property)) == 0; }
    /// Keeps tints and mode switches away from that property.
    constexpr void Lock(Property property) { locked |= Bit(property); }
    constexpr bool IsBlended() const { return destination_blend != BlendFactor::Zero; }

    Color color;  // multiplies the model's own colours
    BlendFactor source_blend = BlendFactor::One;
    BlendFactor destination_blend = BlendFactor::Zero;
    bool depth_write = true;
    bool alpha_test = false;  // not drawn while the alpha is under a half
    bool alpha_blend = false;
    bool alpha_premultiply = false;
    int render_queue = kDefaultQueue;  // blended surfaces of a higher queue are drawn later
    unsigned locked = 0;

private:
    static constexpr unsigned Bit(Property property) { return 1u << static_cast<unsigned>(property); }
};

}  // namespace Marrowvale
