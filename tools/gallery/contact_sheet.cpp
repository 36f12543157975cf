/*
 * Lays pictures and their labels into a grid on a page held in memory, and saves the page as a PNG
 * once its last cell fills. `cells` drives this: at zero the next picture starts a fresh page, and
 * a full count writes the page and sets it back to zero. The last page may be only part full, so
 * the caller must end with Finish, which also reports whether any save failed.
 */
#include "contact_sheet.h"

#include <fmt/core.h>

#include "platform/math/color.h"
#include "platform/ui/font.h"

namespace Marrowvale {
namespace {

constexpr int kPageWidth = 1920;
constexpr int kPageHeight = 1320;
constexpr int kLabelHeight = 24;
constexpr int kDescent = 7;
constexpr float kLabelSize = 17;
constexpr Color kPaper = Color::Hex(0xB8A888);
constexpr Color kInk = Color::Hex(0x33261C);

/// In white on ink, and smaller if it would not fit.
Bitmap Label(const std::string& text, int width) {
    float ems = 0;
    for (const char letter : text) ems += Font::Find(static_cast<unsigned char>(letter), false).advance;
    // The advances are in ems, so their sum times the size is the width in pixels: with 118
    // pixels, 10 ems are set at 11.4 rather than 17.
    const float size = std::min(kLabelSize, static_cast<float>(width - 4) / ems);
    Bitmap label(width, kLabelHeight, kInk.Packed());
    float pen = (static_cast<float>(width) - ems * size) / 2;
    for (const char letter : text) {
        const Glyph& glyph = Font::Find(static_cast<unsigned char>(letter), false);
        const GlyphPicture picture = Font::Rasterize(glyph, size, 0, pen - std::floor(pen));
        label.Draw(picture.bitmap, FloorToInt(pen) + picture.left, kLabelHeight - kDescent - picture.top);
        pen += glyph.advance * size;
    }
    return label;
}

}  // namespace

ContactSheet::ContactSheet(std::string path, int cell_size)
    : path(std::move(path)),
      cell_size(cell_size),
      columns(std::max(1, kPageWidth / cell_size)),
      rows(std::max(1, kPageHeight / (cell_size + kLabelHeight))) {}

void ContactSheet::Add(const Bitmap& picture, const std::string& label) {
    if (cells == 0) page = Bitmap(columns * cell_size, rows * (cell_size + kLabelHeight), kPaper.Packed());
    const int x = cells % columns * cell_size;
    const int y = cells / columns * (cell_size + kLabelHeight);
    page.Draw(picture, x + (cell_size - picture.width) / 2, y + (cell_size - picture.height) / 2);
    page.Draw(Label(label, cell_size - 2), x + 1, y + cell_size);
    if (++cells == columns * rows) WritePage();
}

bool ContactSheet::Finish() {
    if (cells > 0) WritePage();
    return !failed;
}

void ContactSheet::WritePage() {
    // Crops to the cells in use, rounding the rows up: 8 cells in 6 columns give 6 by 2, and 4
    // cells give 4 by 1.
    Bitmap used(std::min(cells, columns) * cell_size,
                (cells + columns - 1) / columns * (cell_size + kLabelHeight));
    used.Draw(page, 0, 0);
    const std::string file = fmt::format("{}-{}.png", path, ++pages);
    if (used.SavePng(file)) {
        fmt::print("{}\n", file);
    } else {
        failed = true;
    }
    cells = 0;
}

}  // namespace Marrowvale
