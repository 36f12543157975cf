#pragma once

#include "platform/math/color.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

struct Bitmap;

/// Shows a sprite over its whole widget. Without one it shows nothing, unless it is `solid`.
/// `SetEnabled(false)` hides it and leaves its room in the layout.
class Image final : public WidgetPart {
public:
    /// Where a partly filled image starts from; `Radial` runs clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    void Describe(Fields& fields) override;

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* value);
    /// Shows a picture of the caller's instead, such as a video frame. Call it again whenever the pixels
    /// change, and with null before the picture goes.
    void SetBitmap(const Bitmap* value);

    Color color;
    float fill_amount = 1;
    Fill fill = Fill::Left;
    float rotation = 0;  // clockwise, about its centre

private:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list) const override;
    bool CatchesPointer() const override;

    Vector2 NaturalSize() const;

    Sprite* sprite = nullptr;
    const Bitmap* bitmap = nullptr;
    int bitmap_revision = 0;
    bool solid = false;       // a plain rectangle of its colour
    bool tiled = false;       // repeated at its natural size
    bool keep_aspect = true;  // frames and tiles ignore it
    bool cover = false;       // keeps its aspect by cropping instead of leaving bars
    bool blocks_rays = true;
};

}  // namespace Marrowvale
