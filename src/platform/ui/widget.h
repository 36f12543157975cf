#pragma once

#include <optional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Canvas;
class CanvasGroup;
class DrawList;
class Layout;
class Widget;

/// A width or height. In content: a number of canvas units, `fit`, `grow`, `grow 2` or `40%`.
struct Length {
    enum class Kind {
        Auto,   // as large as its content, unless the parent stretches it
        Fixed,  // `value` canvas units
        Fit,    // as large as its content
        Grow,   // a share of the room that is left, weighted by `value`
        Share,  // `value` times the parent's size
    };

    bool FollowsContent() const { return kind == Kind::Auto || kind == Kind::Fit; }
    bool operator==(const Length&) const = default;

    Kind kind = Kind::Auto;
    float value = 0;
};

/// Room along the four sides. In content: one number, `[across, down]` or `[left, top, right, bottom]`.
struct Edges {
    Vector2 Total() const { return {left + right, top + bottom}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

void ReadValue(const Node& node, Length& length, Fields& fields);
void ReadValue(const Node& node, Edges& edges, Fields& fields);

/// What a control's state or a group does to the colours of everything within it.
struct Look {
    Look operator*(const Look& other) const {
        return {alpha * other.alpha, brightness * other.brightness, saturation * other.saturation};
    }
    bool operator==(const Look&) const = default;

    float alpha = 1;
    float brightness = 1;
    float saturation = 1;
};

/// Where a widget ended up on the screen, in pixels, with all that it inherits from its ancestors.
struct Appearance {
    Rect rect;
    Rect clip;
    float scale = 1;         // pixels to a canvas unit
    float raster_scale = 1;  // the same without passing zooms, so that a pulse rasterises nothing anew
    Look look;
    bool takes_pointer = true;
    bool interactable = true;
};

/// A component that shows something in its object's widget, or has a say in its size.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const;

protected:
    /// An override calls this first.
    void OnEnable() override;

    /// What it shows has changed in a way that may move things.
    void InvalidateLayout() const;

private:
    friend class Widget;

    /// The size that it would like, padding included.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    virtual void Draw(DrawList&) const {}
    /// Of two parts of one widget, the higher is drawn over the other.
    virtual int Depth() const { return 0; }
    virtual bool CatchesPointer() const { return false; }

    mutable Widget* widget = nullptr;
};

/// The rectangle of an object under a `Canvas`, in canvas units. An object that has none gets one.
///
/// A widget with an anchor floats over its parent at that point. One without is placed by its parent's
/// `Layout`, or else fills the parent within its padding. The object's own position is ignored; its scale
/// zooms the widget about its centre and moves nothing else. Layout waits until a rectangle is asked for.
class Widget final : public Component {
public:
    static Widget& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    /// A point of the parent, from (0, 0) at its bottom left to (1, 1).
    void SetAnchor(Vector2 value);
    /// The widget's own point that lies on the anchor; unless set, the same as the anchor.
    void SetPivot(Vector2 value);
    /// A shift from where it would otherwise lie, with y up.
    void SetOffset(Vector2 value);
    Vector2 Offset() const { return offset; }
    void SetSize(Vector2 value);
    void SetWidth(Length value);
    void SetHeight(Length value);
    const Edges& Padding() const { return padding; }
    void SetLook(const Look& value);

    /// Brings its canvas's layout up to date.
    void Refresh() const;
    // These refresh first. A widget that is switched off answers as it last lay.
    Vector2 Size();
    Rect ScreenRect();
    /// Measured from the centre of the canvas.
    Rect CanvasRect();
    /// Canvas units from this widget's centre.
    Vector2 ScreenToLocal(Vector2 screen_point);
    /// On an active canvas, and neither switched off nor faded out.
    bool IsShown();

    /// As of the canvas's last refresh.
    const Appearance& GetAppearance() const { return appearance; }
    /// The part of the screen rectangle that lies within the padding.
    Rect InnerScreenRect() const;
    Canvas* GetCanvas() const;
    bool Floats() const { return anchor || fills; }
    bool IsPopup() const { return on_top; }
    bool CatchesPointer() const;
    void Draw(DrawList& list) const;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Layout;
    friend class ScrollView;
    friend class WidgetPart;
    friend class WorldCanvas;

    void OnEnable() override;
    void OnDisable() override;

    void DescribeAnchor(Fields& fields);
    void InvalidateLayout();
    void InvalidateAppearance() const;

    /// Catches up with the components and active children of this object and all below it.
    void Sync();
    void CollectParts();
    bool HasSameChildren() const;
    void CollectChildren();

    float PreferredWidth();
    float PreferredHeight(float for_width);
    float ContentWidth();
    float ContentHeight(float for_width);
    /// The size taken in `room`, margins left out, by a widget that is `stretched` or not.
    float WidthIn(float room, bool stretched);
    float HeightIn(float room, bool stretched, float for_width);
    float LimitWidth(float value) const { return Clamp(value, min_size.x, max_size.x); }
    float LimitHeight(float value) const { return Clamp(value, min_size.y, max_size.y); }

    /// `at` is the top left corner measured from the parent's, with y down.
    void Arrange(Vector2 at, Vector2 new_size);
    void ArrangeChildren();
    void ArrangeFloating(Vector2 parent_size);
    void ArrangeStacked(Vector2 at, Vector2 room);
    Appearance AppearanceWithin(const Appearance& outer, Vector2 outer_scroll) const;

    Length width;
    Length height;
    Vector2 min_size;
    Vector2 max_size{kInfinity, kInfinity};
    std::optional<Vector2> anchor;
    std::optional<Vector2> pivot;
    Vector2 offset;
    Edges margin;
    Edges padding;
    bool fills = false;   // floats over the whole parent
    bool clips = false;   // hides what its children show outside it
    bool on_top = false;  // drawn after the rest of the canvas, unclipped: a pop-up
    Look look;

    Ref<Widget> parent;
    mutable Ref<Canvas> canvas;
    std::vector<Ref<Widget>> children;  // the active ones
    std::vector<Widget*> flow;          // those of them that do not float
    std::vector<const WidgetPart*> parts;
    const Layout* layout = nullptr;
    const CanvasGroup* group = nullptr;
    std::size_t known_components = 0;
    bool listens = false;
    bool is_root = false;

    bool scrolls_across = false;
    bool scrolls_down = false;
    Vector2 scroll;
    Vector2 content_size;

    std::optional<float> preferred_width;
    std::optional<Vector2> preferred_size;  // the height that goes with the width last asked about
    bool arranged = false;
    Vector2 position;
    Vector2 size;
    Appearance appearance;
    int shown_in = -1;  // the refresh of the canvas that last placed it
};

}  // namespace Marrowvale
