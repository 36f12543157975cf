#pragma once

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/math/shapes.h"
#include "platform/render/gl_objects.h"

namespace Marrowvale {

struct DrawItem;

/// The pixels behind a draw list, on the graphics card. Glyphs and small sprites share one atlas, which
/// starts afresh when it is full, the first time at a larger size; large sprites and bitmaps have textures of
/// their own while they are in use.
class PictureCache {
public:
    struct Picture {
        const Gl::Texture* texture = nullptr;  // null when there is nothing to draw
        Rect uv;                               // `min` goes with the picture's bottom left corner
        Rect from_pen;                         // for a glyph, in its own pixels
    };

    /// A glyph is rasterised at this many positions within a pixel, so that letters space evenly.
    static constexpr int kGlyphPhases = 3;

    /// `before_reuse` runs when the atlas is about to be overwritten.
    explicit PictureCache(std::function<void()> before_reuse);

    /// Good until the next call.
    Picture Find(const DrawItem& item, int phase);
    void EndFrame();

private:
    struct Key {
        bool operator==(const Key&) const = default;

        const void* source;
        int width;
        int height;
        int phase;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Large {
        Gl::Texture texture;
        int revision;
        int idle_frames = 0;
    };

    Picture FindLarge(const Key& key, const DrawItem& item);
    Picture Pack(const Bitmap& bitmap);
    void RenewAtlas();

    std::function<void()> before_reuse;
    Gl::Texture atlas;
    std::unordered_map<Key, Picture, KeyHash> packed;
    std::unordered_map<Key, Large, KeyHash> large;

    /// A strip of the atlas that pictures of about one height fill from the left.
    struct Shelf {
        int top = 0;
        int used = 0;
    };
    std::map<int, Shelf> shelves;  // the open one of each height
    int shelved_height = 0;
};

}  // namespace Marrowvale
