#include "platform/ui/draw_list.h"

#include "platform/ui/sprite.h"

namespace Marrowvale {
namespace {

Vector2 Rounded(Vector2 v) {
    return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)};
}

/// On whole pixels, with a size that does not depend on where it lies.
Rect Snapped(const Rect& rect) {
    const Vector2 min = Rounded(rect.min);
    return {min, min + Rounded(rect.Size())};
}

/// A stretch of a frame along one axis, on the screen and in the picture.
struct Slice {
    float from;
    float to;
    float part_from;
    float part_to;
};

/// `corner` and `tile` are in pixels, `part` is a corner's share of the picture. With no `tile` the middle
/// stretches; otherwise a whole number of tiles is eased into it.
void Cut(std::vector<Slice>& slices, float from, float to, float corner, float part, float tile) {
    slices = {{from, from + corner, 0, part}, {to - corner, to, 1 - part, 1}};
    const float middle = to - from - 2 * corner;
    const int count = tile > 0 ? std::max(1, RoundToInt(middle / tile)) : 1;
    const auto edge = [&](int i) {
        return from + corner + std::round(middle * static_cast<float>(i) / static_cast<float>(count));
    };
    for (int i = 0; i < count; ++i) slices.push_back({edge(i), edge(i + 1), part, 1 - part});
}

}  // namespace

void DrawList::Add(DrawItem item) {
    // A glyph's ink is not known here, but it stays within an em of its box.
    const Vector2 reach = item.glyph ? item.rect.Size() : Vector2{};
    const Rect bounds{item.rect.min - reach, item.rect.max + reach};
    if (item.color.a <= 0 || bounds.Intersection(appearance.clip).IsEmpty()) return;

    const Look& look = appearance.look;
    item.color = item.color.Shaded(look.brightness).WithAlpha(item.color.a * look.alpha);
    item.saturation = look.saturation;
    item.clip = appearance.clip;
    items.push_back(item);
}

void DrawList::AddSolid(const Rect& rect, Color color) {
    Rect snapped{Rounded(rect.min), Rounded(rect.max)};
    // A hairline must not round away on a small screen.
    if (!rect.IsEmpty())
        snapped.max = {std::max(snapped.max.x, snapped.min.x + 1),
                       std::max(snapped.max.y, snapped.min.y + 1)};
    Add({.rect = snapped, .color = color});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color, float rotation, float sweep) {
    if (sprite.Border() > 0) {
        const Vector2 outset = Rounded(Vector2{1, 1} * (sprite.Outset() * appearance.scale));
        return AddFrame(sprite, {Rounded(rect.min) - outset, Rounded(rect.max) + outset}, color);
    }
    Add({.rect = Snapped(rect),
         .color = color,
         .rotation = rotation,
         .sweep = sweep,
         .sprite = &sprite,
         .raster_size = Rounded(rect.Size() * (appearance.raster_scale / appearance.scale))});
}

void DrawList::AddFrame(const Sprite& sprite, const Rect& rect, Color color) {
    if (rect.Intersection(appearance.clip).IsEmpty()) return;
    // Rasterised so that the border is a whole number of pixels, which keeps the cuts clean.
    const float border = sprite.Border();
    const float raster_border = std::max(1.0f, std::round(border * appearance.raster_scale));
    const Vector2 raster_size = Rounded(sprite.Size() * (raster_border / border));
    const float zoom = appearance.scale / appearance.raster_scale;
    const float corner =
        std::min(std::round(raster_border * zoom), std::min(rect.Width(), rect.Height()) / 2);
    const Vector2 tile = sprite.Repeats() ? (raster_size - Vector2{2, 2} * raster_border) * zoom : Vector2{};

    static std::vector<Slice> columns, rows;
    Cut(columns, rect.min.x, rect.max.x, corner, raster_border / raster_size.x, tile.x);
    Cut(rows, rect.min.y, rect.max.y, corner, raster_border / raster_size.y, tile.y);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            Add({.rect = {{column.from, row.from}, {column.to, row.to}},
                 .part = {{column.part_from, row.part_from}, {column.part_to, row.part_to}},
                 .color = color,
                 .sprite = &sprite,
                 .raster_size = raster_size});
        }
    }
}

void DrawList::AddTiles(const Sprite& sprite, const Rect& rect, Color color) {
    const Vector2 tile = Rounded(sprite.Size() * appearance.scale);
    if (tile.x < 1 || tile.y < 1) return;
    const Vector2 raster_size = Rounded(sprite.Size() * appearance.raster_scale);
    for (float top = std::round(rect.max.y); top > rect.min.y; top -= tile.y) {
        for (float left = std::round(rect.min.x); left < rect.max.x; left += tile.x) {
            Add({.rect = {{left, top - tile.y}, {left + tile.x, top}},
                 .color = color,
                 .sprite = &sprite,
                 .raster_size = raster_size});
        }
    }
}

void DrawList::AddGlyph(const Glyph& glyph, Vector2 pen, float em, float spread, Color color) {
    Add({.rect = {pen, pen + Vector2{em, em}},
         .color = color,
         .glyph = &glyph,
         .raster_size = Vector2{em, spread} * (appearance.raster_scale / appearance.scale)});
}

}  // namespace Marrowvale
