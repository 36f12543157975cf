#pragma once

#include <vector>

#include "platform/scene/registered.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

/// The root of a tree of widgets. It covers the screen, scaled so that it is never smaller than the reference
/// size either way. Canvas coordinates are measured from its centre, with y up.
class Canvas : public Component, public Registered<Canvas> {
public:
    static constexpr Vector2 kReferenceSize{1920, 1080};

    /// Pixels to a canvas unit.
    static float ScreenScale();
    static Vector2 Size();
    static Vector2 ScreenToCanvas(Vector2 screen_point);
    static Vector2 CanvasToScreen(Vector2 canvas_point);

    void Describe(Fields& fields) override;

    /// Lays out whatever has changed, and gives the widgets that show, back to front.
    const std::vector<Ref<Widget>>& Shown();
    /// Has the next refresh look for what sends no notice: moved objects, and changes of order or scale.
    void Invalidate() { stale = true; }
    virtual bool IsInWorld() const { return false; }

    int sort_order = 0;  // higher is in front

private:
    friend class Widget;

    /// Lays out the root widget and says where it lies; nothing when it is out of sight.
    virtual std::optional<Appearance> PlaceRoot(Widget& root) const;
    void Place(Widget& widget, const Appearance& appearance);

    Widget* root_widget = nullptr;
    std::vector<Ref<Widget>> shown;
    std::vector<Widget*> popups;
    Vector2 screen_size;
    int refreshes = 0;
    bool stale = true;
};

/// A canvas as large as its content, pinned to its object's place in the world: a health bar, a name, a
/// floating number. It lies behind the screen's canvases, takes no clicks and costs nothing until drawn.
class WorldCanvas final : public Canvas {
public:
    void Describe(Fields& fields) override;
    bool IsInWorld() const override { return true; }

    float full_size_distance = 25;  // further from the camera than this it shrinks; 0 for never
    float max_distance = 150;

private:
    std::optional<Appearance> PlaceRoot(Widget& root) const override;
};

/// Fades or disarms everything within its widget. What has faded out takes no clicks.
class CanvasGroup final : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool BlocksRays() const { return blocks_rays; }
    /// When false, the pointer passes through.
    void SetBlocksRays(bool value);
    bool IsInteractable() const { return interactable; }
    /// When false, the controls within stop the pointer but do not answer it.
    void SetInteractable(bool value);

private:
    float alpha = 1;
    bool blocks_rays = true;
    bool interactable = true;
};

}  // namespace Marrowvale
