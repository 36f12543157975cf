/*
 * Converts single pixels in integer arithmetic, with weights in 256ths that ToByte rounds and
 * limits to a byte. A packed pixel holds red in its lowest byte, then green and blue; its top byte
 * is ignored on the way in and set to 0xFF on the way out.
 */
#pragma once

#include <algorithm>
#include <cstdint>

/// Between packed pixels and the colours of a film: luma and two chromas in the studio range.
namespace Marrowvale::VideoColor {

struct Sample {
    std::uint8_t luma;
    std::uint8_t blue;
    std::uint8_t red;
};

/// From 256ths.
constexpr std::uint8_t ToByte(int value) {
    return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255));
}

constexpr Sample FromPixel(std::uint32_t pixel) {
    const auto red = static_cast<int>(pixel & 0xFF);
    const auto green = static_cast<int>(pixel >> 8 & 0xFF);
    const auto blue = static_cast<int>(pixel >> 16 & 0xFF);
    // White sums to 220 * 255 + 4096 = 60196, which rounds to a luma of 235; black gives 16.
    return {ToByte(66 * red + 129 * green + 25 * blue + (16 << 8)),
            ToByte(-38 * red - 74 * green + 112 * blue + (128 << 8)),
            ToByte(112 * red - 94 * green - 18 * blue + (128 << 8))};
}

constexpr std::uint32_t ToPixel(Sample sample) {
    const int light = 298 * (sample.luma - 16);
    const std::uint32_t red = ToByte(light + 409 * (sample.red - 128));
    const std::uint32_t green = ToByte(light - 100 * (sample.blue - 128) - 208 * (sample.red - 128));
    const std::uint32_t blue = ToByte(light + 516 * (sample.blue - 128));
    return red | green << 8 | blue << 16 | 0xFF000000;
}

}  // namespace Marrowvale::VideoColor
