/*
 * Finds or makes the texture for each draw item. Small sprites and all glyphs share one atlas,
 * filled shelf by shelf, while bitmaps and large sprites get textures of their own that are
 * dropped after lying idle. When the atlas is full it is emptied and filled anew, so a packed
 * picture holds only until then; the callback runs just before. EndFrame must be called once a
 * frame for the idle count to mean frames.
 */
#include "platform/ui/picture_cache.h"

#include "platform/ui/draw_list.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {
namespace {

constexpr int kFirstAtlasSize = 1024;
constexpr int kLargestAtlasSize = 2048;
/// Small enough that a screen full of icons never overflows the atlas, which would redraw them every frame.
constexpr int kLargestPacked = 112;
constexpr int kLargestRaster = 4096;
// Heights are rounded up to this step, so that pictures of similar height share a shelf.
constexpr int kShelfStep = 8;
constexpr int kIdleFramesKept = 600;
/// Glyph sizes are told apart to this fraction of a pixel.
constexpr float kGlyphPrecision = 4;

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour in the atlas.
Bitmap WithApron(const Bitmap& bitmap) {
    // Needs at least one pixel to repeat, which Pack ensures by turning empty bitmaps away.
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) =
                bitmap.At(Clamp(x - 1, 0, bitmap.width - 1), Clamp(y - 1, 0, bitmap.height - 1));
    }
    return padded;
}

Vector2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

std::size_t PictureCache::KeyHash::operator()(const Key& key) const {
    const int size = (key.width * 61 + key.height) * kGlyphPhases + key.phase;
    return std::hash<const void*>{}(key.source) * 8191 + static_cast<std::size_t>(size);
}

PictureCache::PictureCache(std::function<void()> before_reuse)
    : before_reuse(std::move(before_reuse)), atlas(kFirstAtlasSize, kFirstAtlasSize) {}

PictureCache::Picture PictureCache::Find(const DrawItem& item, int phase) {
    // Keyed by address and size; a change of the pixels shows only in the revision.
    if (item.bitmap) return FindLarge({item.bitmap, item.bitmap->width, item.bitmap->height, 0}, item);

    Key key{};
    if (item.glyph) {
        // A glyph 13.3 pixels high gives 53 steps and is drawn at 13.25, so nearly equal sizes
        // share a picture.
        const Vector2 steps = item.raster_size * kGlyphPrecision;
        key = {item.glyph, RoundToInt(steps.x), RoundToInt(steps.y), phase};
    } else if (item.sprite) {
        const auto side = [](float pixels) { return Clamp(RoundToInt(pixels), 1, kLargestRaster); };
        key = {item.sprite, side(item.raster_size.x), side(item.raster_size.y), 0};
        // A sprite is rasterised in proportion, however it is stretched.
        const Vector2 natural = item.sprite->Size();
        // The larger ratio decides: a 32 by 32 sprite stretched to 200 by 20 has a scale of 6.25,
        // comes to 200 and gets its own texture.
        const float scale = std::max(item.raster_size.x / natural.x, item.raster_size.y / natural.y);
        if (std::max(natural.x, natural.y) * scale > kLargestPacked) return FindLarge(key, item);
    }
    if (const auto known = packed.find(key); known != packed.end()) return known->second;

    Picture picture;
    if (item.glyph) {
        const Vector2 size = Point(key.width, key.height) / kGlyphPrecision;
        const GlyphPicture drawn =
            Font::Rasterize(*item.glyph, size.x, size.y, static_cast<float>(phase) / kGlyphPhases);
        picture = Pack(drawn.bitmap);
        picture.from_pen = {Point(drawn.left, drawn.top - drawn.bitmap.height),
                            Point(drawn.left + drawn.bitmap.width, drawn.top)};
    } else {
        // An item without any source keeps the zero key, and all such items share one white pixel.
        picture = Pack(item.sprite ? item.sprite->Rasterize(key.width, key.height)
                                   : Bitmap(1, 1, Color::White().Packed()));
    }
    // Stored only after packing, because Pack may clear this map. Empty pictures are kept too, so
    // a blank glyph is not rasterised again.
    return packed[key] = picture;
}

PictureCache::Picture PictureCache::FindLarge(const Key& key, const DrawItem& item) {
    auto entry = large.find(key);
    if (entry == large.end()) {
        const Bitmap bitmap = item.bitmap ? *item.bitmap : item.sprite->Rasterize(key.width, key.height);
        if (bitmap.IsEmpty()) return {};
        entry = large.emplace(key, Large{Gl::Texture(bitmap), item.bitmap_revision}).first;
    }
    Large& found = entry->second;
    // A new entry already carries this revision and is not uploaded twice. The key includes the
    // size, so changed pixels fit the existing texture.
    if (std::exchange(found.revision, item.bitmap_revision) != item.bitmap_revision)
        found.texture.Update(0, 0, key.width, key.height, item.bitmap->pixels.data());
    found.idle_frames = 0;
    return {.texture = &found.texture, .uv = {{0, 1}, {1, 0}}};
}

PictureCache::Picture PictureCache::Pack(const Bitmap& bitmap) {
    // Half the largest side plus the apron fits into a renewed atlas, which has that largest size.
    if (bitmap.IsEmpty() || std::max(bitmap.width, bitmap.height) > kLargestAtlasSize / 2) return {};
    const Bitmap padded = WithApron(bitmap);
    // A bitmap 20 high is 22 with its apron and goes on a shelf of 24.
    const int height = (padded.height + kShelfStep - 1) / kShelfStep * kShelfStep;

    if (!shelves.contains(height) || shelves[height].used + padded.width > atlas.Width()) {
        if (shelved_height + height > atlas.Height() || padded.width > atlas.Width()) RenewAtlas();
        // Replaces a full shelf of the same height in the map; the pictures on it stay valid in
        // the atlas.
        shelves[height] = {.top = shelved_height};
        shelved_height += height;
    }
    Shelf& shelf = shelves[height];
    const int left = std::exchange(shelf.used, shelf.used + padded.width);
    atlas.Update(left, shelf.top, padded.width, padded.height, padded.pixels.data());
    const auto side = static_cast<float>(atlas.Width());
    // Skips the apron, and swaps top and bottom because the first corner belongs to the lower edge
    // of the bitmap.
    return {.texture = &atlas,
            .uv = {Point(left + 1, shelf.top + 1 + bitmap.height) / side,
                   Point(left + 1 + bitmap.width, shelf.top + 1) / side}};
}

void PictureCache::RenewAtlas() {
    // Has to come first, while the pictures handed out earlier still match the atlas.
    before_reuse();
    if (atlas.Width() < kLargestAtlasSize) atlas = Gl::Texture(kLargestAtlasSize, kLargestAtlasSize);
    packed.clear();
    shelves.clear();
    shelved_height = 0;
}

void PictureCache::EndFrame() {
    // FindLarge sets the count back to 0, so only textures unused for more than 600 frames in a
    // row are dropped.
    for (auto& [key, each] : large) ++each.idle_frames;
    std::erase_if(large, [](const auto& entry) { return entry.second.idle_frames > kIdleFramesKept; });
}

}  // namespace Marrowvale
