#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

struct Bitmap;
class Sprite;
struct Glyph;

/// One rectangle to paint: a glyph, a piece of a sprite or bitmap, or with none of them a plain colour.
struct DrawItem {
    Rect rect;                  // screen pixels; for a glyph, its pen position and one em
    Rect part{{0, 0}, {1, 1}};  // of the picture
    Rect clip;
    Color color;
    float saturation = 1;
    float rotation = 0;  // clockwise degrees
    float sweep = 1;     // how much of it shows, clockwise from the top

    const Sprite* sprite = nullptr;
    const Glyph* glyph = nullptr;
    const Bitmap* bitmap = nullptr;
    int bitmap_revision = 0;
    Vector2 raster_size;  // pixels to rasterise the whole sprite at; for a glyph, its em and outline
};

/// What the interface shows this frame, back to front. It holds no pixels and needs no GL.
class DrawList {
public:
    void Clear() { items.clear(); }
    /// What follows takes the clip, scale and look of this widget.
    void Begin(const Appearance& widget) { appearance = widget; }
    void NarrowClip(const Rect& rect) { appearance.clip = appearance.clip.Intersection(rect); }

    void Add(DrawItem item);
    void AddSolid(const Rect& rect, Color color);
    /// Stretches a plain sprite, and slices a frame.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color, float rotation = 0, float sweep = 1);
    void AddTiles(const Sprite& sprite, const Rect& rect, Color color);
    /// `spread` fattens the glyph by that many pixels, for an outline.
    void AddGlyph(const Glyph& glyph, Vector2 pen, float em, float spread, Color color);

    const std::vector<DrawItem>& Items() const { return items; }

private:
    void AddFrame(const Sprite& sprite, const Rect& rect, Color color);

    std::vector<DrawItem> items;
    Appearance appearance;
};

}  // namespace Marrowvale
