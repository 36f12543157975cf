#pragma once

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "support/scene_fixture.h"

namespace Marrowvale {

/// One canvas on a 1920 x 1080 screen, where a canvas unit is a pixel, and a mouse to work it with.
class UiFixture : public SceneFixture {
protected:
    /// `children` is a YAML map in braces.
    void Show(const std::string& children) {
        canvas = &Spawn("Canvas: {}\nchildren: " + children);
        Step();
    }

    Widget& At(std::string_view path) const { return Widget::Of(*canvas->FindChild(path)); }
    template <class T>
    T& The(std::string_view path) const {
        return *canvas->FindChild(path)->GetComponent<T>();
    }
    Vector2 Middle(std::string_view path) const { return At(path).ScreenRect().Center(); }

    static void MoveTo(Vector2 point) {
        Input::Inject::MouseMove(point);
        Step();
    }
    static void Press(Vector2 point) {
        MoveTo(point);
        Input::Inject::ButtonDown(MouseButton::Left);
        Step();
    }
    static void Release() {
        Input::Inject::ButtonUp(MouseButton::Left);
        Step();
    }
    static void Click(Vector2 point) {
        Press(point);
        Release();
    }

    SceneObject* canvas = nullptr;
};

}  // namespace Marrowvale
