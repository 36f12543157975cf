#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/resource/asset.h"

namespace Marrowvale {

class Model;
struct Bitmap;

/// A picture for the interface. "items/wood" is `data/icons/items/wood.svg`, drawn at whatever size it is
/// shown; "model:bakery" is a portrait of that model, and "bust:envoy" one of its head and shoulders.
///
/// `data-border="12"` on the `<svg>` element makes it a frame whose corners keep their size, and
/// `data-repeat="true"` repeats the rest of the frame instead of stretching it. `data-outset="4"` says how
/// much of a frame, such as its shadow, lies outside the widget.
class Sprite final : public Asset {
public:
    static Sprite* Find(std::string_view name);
    /// The names of all SVG sprites.
    static std::vector<std::string> List();

    Sprite(std::string name, Model* model);

    /// In canvas units: that of the view box.
    Vector2 Size() const { return GetSource().size; }
    float Border() const { return GetSource().border; }
    float Outset() const { return GetSource().outset; }
    bool Repeats() const { return GetSource().repeats; }

    /// Draws it in proportion, just large enough to cover that many pixels. A portrait needs the renderer.
    Bitmap Rasterize(int width, int height) const;
    void Preload() override { GetSource(); }

private:
    struct Source {
        std::string svg;
        Vector2 size;
        float border = 0;
        float outset = 0;
        bool repeats = false;
    };

    const Source& GetSource() const;

    Model* model;  // null for an SVG sprite
    mutable std::optional<Source> source;
};

}  // namespace Marrowvale
