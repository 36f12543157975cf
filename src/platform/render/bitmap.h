#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Marrowvale {

/// An image in memory: rows from the top down, pixels as `Color::Packed`, straight alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    bool IsEmpty() const { return pixels.empty(); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    void FlipRows();
    /// Lays `source` over this image with its top left corner at (x, y). What falls outside is dropped.
    void Draw(const Bitmap& source, int x, int y);
    /// Smaller by a whole factor. Transparent pixels lend no colour to their neighbours.
    Bitmap Reduced(int factor) const;
    /// Logs an error and gives false when the file cannot be written.
    bool SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace Marrowvale
