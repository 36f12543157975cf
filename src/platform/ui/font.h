#pragma once

#include "platform/render/bitmap.h"

namespace Marrowvale {

/// A character in one weight of the game's typeface. It stays where it is for the whole run.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;  // in ems

    bool IsMissing() const { return index == 0; }
};

/// A glyph in white, and where its top left corner lies from the pen, with y up.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// The game's typeface: a Latin face with a Chinese one behind it, each in two weights. It throws when the
/// fonts are not installed.
namespace Font {

const Glyph& Find(char32_t code, bool bold);
/// At `em` pixels, fattened by `spread` pixels and moved right by the fraction `shift` of one.
GlyphPicture Rasterize(const Glyph& glyph, float em, float spread, float shift);

}  // namespace Font
}  // namespace Marrowvale
