/*
 * Ties the colony's interface together: selection opens a panel, the back key closes things in
 * order, and positions are converted for widgets. OnCreate connects to the selection signal,
 * OnStart puts up the first windows, and OnUpdate polls the controls. Bar windows report their
 * opening through NoteOpened, and GoBack uses that record in now_bottom_bar to decide what to
 * close next.
 */
#include "core/ui/the_ui.h"

#include "core/game/the_game.h"
#include "core/services/the_controls.h"
#include "core/ui/back_key_closes.h"
#include "core/ui/black_panel.h"
#include "core/ui/message_panel.h"
#include "core/ui/select_panel.h"
#include "core/ui/warning_banner.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

void TheUI::NoteOpened(BottomBar bar) {
    if (TheUI* ui = Get()) ui->now_bottom_bar = bar;
}

void TheUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("build_text", build_text);
    fields.Required("main_bar", main_bar);
    fields.Required("pause_menu", pause_menu);
    fields.Operation("OnClickPause", this, &TheUI::OnClickPause);
    fields.Operation("ShowWarning", this, &TheUI::ShowWarning);
}

void TheUI::OnSelect() {
    // Hiding comes first, since it would otherwise close the panel just opened. A panel chosen
    // again is made visible before its fade ends. With two or more objects selected, no panel
    // opens.
    SelectPanel::HideAll();
    if (Selectable::GetSelectionCount() == 1) SelectPanel::Show(Selectable::GetAllSelected()[0]);
}

void TheUI::OnClickPause() {
    pause_menu->Show(false);
}

void TheUI::ShowWarning(const std::string& text) {
    WarningBanner::Announce(text);
}

bool TheUI::IsPanelOpened() const {
    return BarWindow::IsOpen(BottomBar::Tech) || pause_menu->IsVisible();
}

Vector2 TheUI::GetCanvasSize() const {
    return Canvas::Size();
}

Vector2 TheUI::ScreenPointToCanvasPos(Vector2 pos) const {
    return Canvas::ScreenToCanvas(pos);
}

Vector2 TheUI::ScreenPointToCanvasPos(Widget& localRect, Vector2 pos) const {
    return localRect.ScreenToLocal(pos);
}

Vector2 TheUI::WorldToCanvasPos(Vector3 world) const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vector3 point = camera->WorldToScreenPoint(world);
    return Canvas::ScreenToCanvas({point.x, point.y});
}

void TheUI::OnCreate() {
    if (build_text) build_text->Object().SetActive(false);
    Selectable::onSelectAny.Connect(this, &TheUI::OnSelect);
}

void TheUI::OnStart() {
    main_bar->Show(true);
    if (MessagePanel* log = MessagePanel::Get()) log->Show(true);
    // The panel is put up at once and then left to fade, so the scene appears gradually. One that
    // is already visible is left to whoever showed it.
    if (BlackPanel* black = BlackPanel::Get(); black && !black->IsVisible()) {
        black->Show(true);
        black->Hide(false);
    }
}

void TheUI::OnUpdate() {
    const TheControls* controls = TheControls::Get();
    // Without controls there is neither a back key to answer nor a select mode to read for the
    // hint.
    if (!controls) return;
    if (controls->IsPressPause()) GoBack();
    if (build_text)
        build_text->Object().SetActive(TheGame::IsMobile() && controls->GetSelectMode() == SelectMode::Build);
}

void TheUI::GoBack() {
    // The window opened last lies on top and goes first: a question before the window that asked it, the
    // pause menu before what it was opened over. Then a ghost in hand, then the bar's window, and only then
    // does the key pause.
    const bool bar_open = BarWindow::IsOpen(now_bottom_bar);
    // The bar's window goes ahead of this one only if it was shown strictly later. With the bar's
    // at 12 and this one at 10, the press passes on to the steps below; with both at 10, this one
    // closes.
    if (BackKeyCloses* top = BackKeyCloses::Latest();
        top && !(bar_open && BarWindow::WhenShown(now_bottom_bar) > top->Shown())) {
        top->Close();
        return;
    }
    // Leaving build mode uses up the press, so a bar window stays open and recorded for the next
    // one.
    if (TheControls* controls = TheControls::Get();
        controls && controls->GetSelectMode() == SelectMode::Build) {
        controls->SetSelectMode();
        return;
    }
    const BottomBar open = now_bottom_bar;
    if (open == BottomBar::None) {
        pause_menu->Toggle(false);
    } else if (UIPanel* window = BarWindow::Find(open)) {
        window->Hide(true);
    }
    // Clearing the record lets the next press reach the pause menu.
    now_bottom_bar = BottomBar::None;
}

}  // namespace Marrowvale
