/*
 * Flips, overlays, shrinks and saves images held in memory. Draw and Reduced both mix their pixels
 * through PixelSum, which weighs colour by alpha and divides it out again at the end. At does not
 * check its arguments, so the loops here must keep within both images themselves.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "platform/base/log.h"

namespace Marrowvale {
namespace {

/// Adds pixels up, each colour counting as far as it is opaque.
class PixelSum {
public:
    void Add(std::uint32_t pixel, float share) {
        const float weight = static_cast<float>(pixel >> 24) * share;
        for (int part = 0; part < 3; ++part)
            color[part] += static_cast<float>(pixel >> part * 8 & 0xFF) * weight;
        alpha += weight;
    }

    std::uint32_t Result() const {
        // Nothing opaque was added, so there is no colour to divide out.
        if (alpha <= 0) return 0;
        const auto byte = [](float value) {
            // Adding a half rounds to the nearest value, and the cap keeps a sum just over 255
            // from spilling into the next channel.
            return static_cast<std::uint32_t>(std::min(value + 0.5f, 255.0f));
        };
        return byte(color[0] / alpha) | byte(color[1] / alpha) << 8 | byte(color[2] / alpha) << 16 |
               byte(alpha) << 24;
    }

private:
    float color[3] = {};
    float alpha = 0;
};

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

// The middle row of an odd height stays where it is.
void Bitmap::FlipRows() {
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&At(0, top), &At(0, top) + width, &At(0, bottom));
}

void Bitmap::Draw(const Bitmap& source, int x, int y) {
    // Visits only the rows that land inside: y = -3 starts at source row 3, and y = 5 in a height
    // of 10 ends after row 4.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            const std::uint32_t over = source.At(column, row);
            std::uint32_t& under = At(x + column, y + row);
            PixelSum sum;
            sum.Add(over, 1);
            // What lies below shows through as far as the upper pixel lets it: alpha 128 over 255
            // gives 128 + 127 = 255.
            sum.Add(under, 1 - static_cast<float>(over >> 24) / 255);
            under = sum.Result();
        }
    }
}

Bitmap Bitmap::Reduced(int factor) const {
    // Rounds down, so columns and rows left over are dropped: a width of 10 by a factor of 4 gives
    // 2 and ignores the last two columns. The factor must be at least 1.
    Bitmap small(width / factor, height / factor);
    const float share = 1.0f / static_cast<float>(factor * factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            PixelSum sum;
            for (int i = 0; i < factor * factor; ++i)
                sum.Add(At(x * factor + i % factor, y * factor + i / factor), share);
            small.At(x, y) = sum.Result();
        }
    }
    return small;
}

bool Bitmap::SavePng(const std::string& path) const {
    // SDL only reads the pixels, but has no constructor that says so.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                           width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    // The surface borrows the pixels, so freeing it leaves the bitmap intact. A null surface ends
    // in the same error as a failed write.
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    Log::Error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    return false;
}

}  // namespace Marrowvale
