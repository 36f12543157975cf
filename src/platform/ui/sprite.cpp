/*
 * Finds pictures by name and turns them into pixels. `Find` decides from the prefix whether a name
 * means a portrait of a model or an SVG file, and caches the result. An SVG's text, size and frame
 * settings are read on the first call of `GetSource` and kept. `Rasterize` then asks the renderer
 * for a portrait, or SDL_image for an SVG.
 */
#include "platform/ui/sprite.h"

#include <SDL_image.h>

#include <cstring>
#include <sstream>

#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/render/renderer.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kModelPrefix = "model:";
constexpr std::string_view kBustPrefix = "bust:";
constexpr Portrait kBust{.yaw = -18, .pitch = 4, .top_share = 0.42f};
constexpr Vector2 kPortraitSize{96, 96};

std::string PathOf(std::string_view name) {
    return "icons/" + std::string(name) + ".svg";
}

/// The value of an attribute of the `<svg>` element; empty when it has none.
std::string RootAttribute(std::string_view svg, const std::string& name) {
    // Without an `<svg` the view becomes empty, and so does the result.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::size_t at = svg.find(name + '=');
    // There must be a character after the equals sign, as it is read below as the opening quote;
    // the value runs to the next quote of the same kind.
    if (at == svg.npos || at + name.size() + 2 > svg.size()) return {};
    svg.remove_prefix(at + name.size() + 1);
    return std::string(svg.substr(1, svg.find(svg.front(), 1) - 1));
}

}  // namespace

Sprite* Sprite::Find(std::string_view name) {
    static AssetCache<Sprite> cache;
    return cache.Find(name, [name]() -> std::unique_ptr<Sprite> {
        const bool is_portrait = name.starts_with(kModelPrefix) || name.starts_with(kBustPrefix);
        Model* model = is_portrait ? Model::Find(name.substr(name.find(':') + 1)) : nullptr;
        // Only existence is checked here; a malformed SVG throws later, when `GetSource` reads it.
        if (is_portrait ? !model : !Resources::Exists(PathOf(name))) return nullptr;
        return std::make_unique<Sprite>(std::string(name), model);
    });
}

std::vector<std::string> Sprite::List() {
    return Resources::List("icons", ".svg");
}

Sprite::Sprite(std::string name, Model* model) : Asset(std::move(name)), model(model) {}

const Sprite::Source& Sprite::GetSource() const {
    if (source) return *source;
    if (model) return source.emplace(Source{.size = kPortraitSize});

    Source read{.svg = Resources::ReadText(PathOf(AssetName()))};
    Vector2 corner;
    // For "0 0 64 32" the corner is dropped and the size is 64 by 32.
    std::istringstream(RootAttribute(read.svg, "viewBox")) >> corner.x >> corner.y >> read.size.x >>
        read.size.y;
    std::istringstream(RootAttribute(read.svg, "data-border")) >> read.border;
    std::istringstream(RootAttribute(read.svg, "data-outset")) >> read.outset;
    read.repeats = RootAttribute(read.svg, "data-repeat") == "true";
    // A missing viewBox leaves the size at zero and fails here too, so `Rasterize` can divide by
    // it. A border of 12 in a width of 24 is refused, as it leaves no middle.
    if (read.border < 0 || std::min(read.size.x, read.size.y) <= 2 * read.border)
        throw ContentError(PathOf(AssetName()) +
                           ":1: expected a viewBox, more than twice as large as any border");
    return source.emplace(std::move(read));
}

Bitmap Sprite::Rasterize(int width, int height) const {
    if (model) {
        Renderer* renderer = Renderer::Current();
        Portrait portrait = AssetName().starts_with(kBustPrefix) ? kBust : Portrait{};
        portrait.width = width;
        portrait.height = height;
        return renderer ? renderer->DrawPortrait(*model, portrait) : Bitmap{};
    }

    const std::string& svg = GetSource().svg;
    const Vector2 wanted{static_cast<float>(width), static_cast<float>(height)};
    // The side needing the greater enlargement decides. A 64 by 32 sprite asked to cover 64 by 64
    // goes by height and comes out 128 by 64; the 0 passed for the other side lets SDL_image keep
    // the proportions.
    const bool by_width = wanted.x / Size().x >= wanted.y / Size().y;
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream, by_width ? width : 0, by_width ? 0 : height), &SDL_FreeSurface);
    // The loader leaves the stream open. The stream only borrows the text, which `source` keeps
    // alive.
    SDL_RWclose(stream);
    if (!surface) {
        Log::Error("Cannot draw " + PathOf(AssetName()) + ": " + SDL_GetError());
        return {};
    }

    // The rasteriser rounds its size up, which can leave an empty row or column.
    const Vector2 drawn = Size() * (by_width ? wanted.x / Size().x : wanted.y / Size().y);
    // Never larger than the surface, so the copy below stays within its pixels.
    Bitmap bitmap(Clamp(RoundToInt(drawn.x), 1, surface->w), Clamp(RoundToInt(drawn.y), 1, surface->h));
    // Copied row by row, because a surface's pitch may exceed the width of its pixels.
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const std::byte*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(bitmap.width) * sizeof(std::uint32_t));
    }
    return bitmap;
}

}  // namespace Marrowvale
