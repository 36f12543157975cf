/*
 * Draws a bitmap, a sprite or a plain rectangle, in that order of preference, and tells the layout
 * the picture's natural size. Proportions and partial filling are worked out at drawing time from
 * the widget's rectangle. Cropping is done by narrowing the draw list's clip, so the picture
 * itself is never squeezed.
 */
#include "platform/ui/image.h"

#include "platform/render/bitmap.h"
#include "platform/resource/fields.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/palette.h"

namespace Marrowvale {
namespace {

/// The rectangle of the proportions of `natural` that just fits into `box`, or just covers it.
Rect InProportion(const Rect& box, Vector2 natural, bool cover) {
    // A 50 by 50 picture in a 200 by 100 box has ratios 4 and 2: it fits at 100 by 100 and covers
    // at 200 by 200. Neither side of `natural` may be 0.
    const float across = box.Width() / natural.x;
    const float down = box.Height() / natural.y;
    const Vector2 half = natural * (cover ? std::max(across, down) : std::min(across, down)) / 2;
    return {box.Center() - half, box.Center() + half};
}

Rect FilledPart(Rect rect, Image::Fill from, float amount) {
    const Vector2 empty = rect.Size() * (1 - amount);
    switch (from) {
        case Image::Fill::Left: rect.max.x -= empty.x; break;
        case Image::Fill::Right: rect.min.x += empty.x; break;
        case Image::Fill::Bottom: rect.max.y -= empty.y; break;
        case Image::Fill::Top: rect.min.y += empty.y; break;
        // Left whole, since the sweep given to `AddSprite` does the cutting.
        case Image::Fill::Radial: break;
    }
    return rect;
}

}  // namespace

void Image::Describe(Fields& fields) {
    WidgetPart::Describe(fields);
    fields("sprite", sprite);
    Palette::Field(fields, "color", color);
    fields("fill_amount", fill_amount);
    fields("fill", fill);
    fields("rotation", rotation);
    fields("solid", solid);
    fields("tiled", tiled);
    fields("keep_aspect", keep_aspect);
    fields("cover", cover);
    fields("blocks_rays", blocks_rays);
}

void Image::SetSprite(Sprite* value) {
    if (sprite == value) return;
    sprite = value;
    InvalidateLayout();
}

void Image::SetBitmap(const Bitmap* value) {
    // Shared by all images, so that a new picture at an old address never passes for the old one.
    static int revisions = 0;
    // Goes up even for the same pointer, because the caller may have repainted the pixels in
    // place.
    bitmap_revision = ++revisions;
    if (std::exchange(bitmap, value) != value) InvalidateLayout();
}

Vector2 Image::NaturalSize() const {
    if (bitmap) return {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    // Frames and tiles report no size, and that is how they escape `keep_aspect`.
    return sprite && !tiled && sprite->Border() == 0 ? sprite->Size() : Vector2{};
}

float Image::PreferredWidth() const {
    return NaturalSize().x;
}

float Image::PreferredHeight(float width) const {
    const Vector2 natural = NaturalSize();
    // A 64 by 32 picture given a width of 100 asks for a height of 50.
    return keep_aspect && natural.x > 0 ? width * natural.y / natural.x : natural.y;
}

bool Image::CatchesPointer() const {
    // Colour and fill play no part: an image filled to 0 still stops the pointer.
    return blocks_rays && (sprite || bitmap || solid);
}

void Image::Draw(DrawList& list) const {
    const float amount = Clamp01(fill_amount);
    if (!(amount > 0)) return;

    Rect rect = GetWidget().GetAppearance().rect;
    // Must come before `rect` is replaced: a covering picture reaches past the widget, and tiles
    // are laid whole over its edges.
    if (cover || tiled) list.NarrowClip(rect);
    if (const Vector2 natural = NaturalSize(); keep_aspect && natural.x > 0 && natural.y > 0)
        rect = InProportion(rect, natural, cover);
    // Measured on the fitted picture and not on the widget, so half full means half the picture,
    // whatever bars surround it.
    if (amount < 1) list.NarrowClip(FilledPart(rect, fill, amount));

    if (bitmap) {
        list.Add({.rect = rect, .color = color, .bitmap = bitmap, .bitmap_revision = bitmap_revision});
    } else if (sprite && tiled) {
        list.AddTiles(*sprite, rect, color);
    } else if (sprite) {
        // Rotation and sweep reach only a sprite without a border; one with a border is cut as a
        // frame.
        list.AddSprite(*sprite, rect, color, rotation, fill == Fill::Radial ? amount : 1);
    } else if (solid) {
        list.AddSolid(rect, color);
    }
}

}  // namespace Marrowvale
