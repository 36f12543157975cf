/*
 * Picks a face for each character, measures its advance in ems, and draws it with FreeType at
 * whatever size is asked. Both free functions go through one `Typeface`, built on first use, which
 * keeps the opened faces and a cache of glyphs. `Find` settles the face and index that `Rasterize`
 * later relies on. The faces and the stroker are shared working state without a lock, so calls
 * must not overlap.
 */
#include "platform/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/language.h"
#include "platform/math/scalar.h"

namespace Marrowvale::Font {
namespace {

// A file's place in the table is its face number: bold adds 2 and Chinese adds 1, so each even
// face has its Chinese partner right after it.
struct FaceFile {
    const char* path;
    float scale;   // Chinese characters fill their em and Latin letters do not; this evens them out
    float weight;  // ems added to every stroke, so that hairlines survive on small screens
};

// Latin then Chinese, regular then bold.
constexpr std::array kFaceFiles{
    FaceFile{"/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf", 1.04f, 0.014f},
    FaceFile{"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf", 0.95f, 0.012f},
    FaceFile{"/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf", 1.02f, 0.012f},
    FaceFile{"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", 0.95f, 0.03f},
};

/// Both faces have these, but Chinese sets them wider and higher.
constexpr std::u32string_view kSharedPunctuation = U"“”‘’…—";

/// Pixels in FreeType's fixed point.
FT_Pos Fixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

class Typeface {
public:
    static Typeface& Get() {
        static Typeface typeface;
        return typeface;
    }

    Typeface() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker))
            throw std::runtime_error("cannot start the font library");
    }
    // A copy would release the same FreeType handles twice.
    Typeface(const Typeface&) = delete;
    ~Typeface() {
        // The stroker goes before the library it came from. Closing the library also closes the
        // faces still open.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    const Glyph& Find(char32_t code, bool bold) {
        const bool chinese =
            code > 0x7F && kSharedPunctuation.find(code) != kSharedPunctuation.npos && Language::IsChinese();
        // An ordinary Chinese character starts at the Latin face too and reaches the other in
        // `Load`. Only shared punctuation asks for the language: a bold "…" in Chinese gives 2 + 1
        // = 3.
        const int first_face = 2 * bold + chinese;
        // Keyed by the first face, so a change of language cannot return the other face's
        // punctuation. References into an `unordered_map` survive its growth, which lets callers
        // keep the glyph.
        const auto [entry, is_new] = glyphs[static_cast<std::size_t>(first_face)].try_emplace(code);
        if (is_new) entry->second = Load(code, first_face);
        return entry->second;
    }

    GlyphPicture Rasterize(const Glyph& glyph, float em, float spread, float shift) {
        const FaceFile& file = kFaceFiles[static_cast<std::size_t>(glyph.face)];
        FT_Face face = Face(glyph.face);
        // A width of 0 follows the height, and a resolution of 0 means 72 dpi, where a point is a
        // pixel.
        FT_Set_Char_Size(face, 0, Fixed(em * file.scale), 0, 0);
        // Light hinting sharpens along y only, which leaves the advances true at every size.
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
        // Strokes grow by half as much in height as in width: at 40 pixels, a weight of 0.014 adds
        // 0.56 across and 0.28 up.
        FT_Outline_EmboldenXY(&face->glyph->outline, Fixed(em * file.weight), Fixed(em * file.weight / 2));
        FT_Outline_Translate(&face->glyph->outline, Fixed(shift), 0);

        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape)) return {};
        if (spread > 0) {
            FT_Stroker_Set(stroker, Fixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border only, so the result is a solid fattened shape and not a ring.
            // The unstroked shape is freed in exchange.
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        }
        // On success the bitmap replaces the outline in `shape`, and on failure the outline stays,
        // so the one `FT_Done_Glyph` below suits both.
        const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        GlyphPicture picture = drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture{};
        FT_Done_Glyph(shape);
        return picture;
    }

private:
    FT_Face Face(int number) {
        const auto index = static_cast<std::size_t>(number);
        if (!faces[index] && FT_New_Face(library, kFaceFiles[index].path, 0, &faces[index]))
            throw std::runtime_error(std::string("cannot read the font ") + kFaceFiles[index].path);
        return faces[index];
    }

    Glyph Load(char32_t code, int first_face) {
        Glyph glyph{.face = first_face};
        glyph.index = FT_Get_Char_Index(Face(glyph.face), code);
        // Only a Latin face has a fallback. If that fails as well, the index stays 0 and the glyph
        // counts as missing.
        if (glyph.IsMissing() && glyph.face % 2 == 0)
            glyph.index = FT_Get_Char_Index(Face(++glyph.face), code);

        FT_Face face = Face(glyph.face);
        FT_Fixed advance = 0;
        // Unscaled, so the size that `Rasterize` last set on the face has no effect. An advance of
        // 500 units in an em of 1000, at scale 0.95, gives 0.475 ems.
        FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / face->units_per_EM *
                        kFaceFiles[static_cast<std::size_t>(glyph.face)].scale;
        return glyph;
    }

    /// Leaves a clear pixel all round, for when the glyph is zoomed.
    static GlyphPicture Copy(const FT_BitmapGlyphRec& drawn) {
        // Every pixel is white from the start and only its alpha is filled in, so blending with a
        // clear neighbour does not darken an edge.
        constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
        const auto width = static_cast<int>(drawn.bitmap.width);
        const auto height = static_cast<int>(drawn.bitmap.rows);
        // The margin moves the corner one pixel left and up: a 10 by 12 drawing becomes 12 by 14.
        // A space yields a clear 2 by 2 picture.
        GlyphPicture picture{Bitmap(width + 2, height + 2, kClearWhite), drawn.left - 1, drawn.top + 1};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.bitmap.At(x + 1, y + 1) |=
                    std::uint32_t{drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]} << 24;
        }
        return picture;
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFaceFiles.size()> faces{};
    std::array<std::unordered_map<char32_t, Glyph>, kFaceFiles.size()> glyphs;  // by the face tried first
};

}  // namespace

const Glyph& Find(char32_t code, bool bold) {
    return Typeface::Get().Find(code, bold);
}

GlyphPicture Rasterize(const Glyph& glyph, float em, float spread, float shift) {
    return Typeface::Get().Rasterize(glyph, em, spread, shift);
}

}  // namespace Marrowvale::Font
