#pragma once

#include "core/ui/bar_window.h"

namespace Marrowvale {

class Text;
class Widget;

/// The root of a colony's interface. It opens the panel of whatever gets selected, answers the back key, and
/// converts positions for the widgets.
class TheUI final : public Component, public Singleton<TheUI> {
public:
    /// For a bar window as it opens: the back key closes it next. Does nothing in a scene without a root.
    static void NoteOpened(BottomBar bar);

    void Describe(Fields& fields) override;

    void OnSelect();
    void OnClickPause();
    void ShowWarning(const std::string& text);
    /// The research window or the pause menu shows.
    bool IsPanelOpened() const;

    // Canvas positions are measured from its centre, with y up.
    Vector2 GetCanvasSize() const;
    Vector2 ScreenPointToCanvasPos(Vector2 pos) const;
    Vector2 ScreenPointToCanvasPos(Widget& localRect, Vector2 pos) const;
    /// Zero in a scene without a camera.
    Vector2 WorldToCanvasPos(Vector3 world) const;

    Ref<Text> build_text;  // the hint shown while a building is being placed
    Ref<UIPanel> main_bar;
    Ref<UIPanel> pause_menu;
    BottomBar now_bottom_bar = BottomBar::None;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void GoBack();
};

}  // namespace Marrowvale
