/*
 * Finds the window that belongs to a bar button and records when it was shown. The numbers come
 * from the counter in `BackKeyCloses`, so both kinds of window can be put in one order. Hiding a
 * window also clears the UI's note of which bar is open.
 */
#include "core/ui/bar_window.h"

#include "core/ui/back_key_closes.h"
#include "core/ui/the_ui.h"
#include "core/ui/ui_panel.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

UIPanel* BarWindow::Find(BottomBar bar) {
    // `None` is also the default `bar` of a marked window, so a search for it could return one
    // that has no button.
    if (bar == BottomBar::None) return nullptr;
    const BarWindow* window = FindFirst(GetAll(), [bar](const BarWindow& each) { return each.bar == bar; });
    return window ? window->panel.Get() : nullptr;
}

std::uint64_t BarWindow::WhenShown(BottomBar bar) {
    if (bar == BottomBar::None) return 0;
    const BarWindow* window = FindFirst(GetAll(), [bar](const BarWindow& each) { return each.bar == bar; });
    return window ? window->shown : 0;
}

bool BarWindow::IsOpen(BottomBar bar) {
    const UIPanel* panel = Find(bar);
    return panel && panel->IsVisible();
}

void BarWindow::HideAll() {
    for (const BarWindow* window : GetAll()) window->panel->Hide(false);
}

void BarWindow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("bar", bar);
    if (fields.IsReading()) fields.Check(GetComponent<UIPanel>(), "bar", "a window on the same object");
}

void BarWindow::OnCreate() {
    panel = GetComponent<UIPanel>();
    panel->onShow.Connect(this, [this] { shown = BackKeyCloses::NextShowing(); });
    // However it closes, the next press of the back key must not be spent on it.
    panel->onHide.Connect(this, [this] {
        // The comparison protects a successor: if `Tech` is already noted when the `Work` window
        // hides, the note stays.
        if (TheUI* ui = TheUI::Get(); ui && ui->now_bottom_bar == bar) ui->now_bottom_bar = BottomBar::None;
    });
}

}  // namespace Marrowvale
