/*
 * Finds the open window that was shown last and closes it through its own button, or hides it if
 * it has none. Showings draw rising numbers from one counter, which `BarWindow` shares, so the
 * highest number marks the latest window. Closed windows and those that cannot be closed now are
 * passed over.
 */
#include "core/ui/back_key_closes.h"

#include "core/ui/ui_panel.h"
#include "platform/base/reset.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace Marrowvale {

namespace {

std::uint64_t shows = 0;
const ResetHook reset([] { shows = 0; });

}  // namespace

std::uint64_t BackKeyCloses::NextShowing() {
    return ++shows;
}

BackKeyCloses* BackKeyCloses::Latest() {
    BackKeyCloses* latest = nullptr;
    for (BackKeyCloses* window : GetAll()) {
        if (!window->IsOpen() || !window->CanClose()) continue;
        if (!latest || window->shown > latest->shown) latest = window;
    }
    return latest;
}

bool BackKeyCloses::CloseLatest() {
    BackKeyCloses* latest = Latest();
    if (latest) latest->Close();
    return latest;
}

void BackKeyCloses::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", button);
}

void BackKeyCloses::OnCreate() {
    panel = GetComponent<UIPanel>();
    // A window with a panel is numbered by the panel's signal, and one without by `OnEnable`, so a
    // showing is not counted by both.
    if (panel) panel->onShow.Connect(this, [this] { shown = NextShowing(); });
}

void BackKeyCloses::OnEnable() {
    if (!panel) shown = NextShowing();
}

bool BackKeyCloses::CanClose() const {
    return button ? button->CanBeUsed() : static_cast<bool>(panel);
}

void BackKeyCloses::Close() {
    if (button) {
        button->onClick.Emit();
    } else {
        // `Latest` picks no window that lacks both button and panel, because `CanClose` is false
        // for it. Other callers must see to that themselves.
        panel->Hide(false);
    }
}

bool BackKeyCloses::IsOpen() const {
    if (panel ? !panel->IsVisible() : !IsActiveAndEnabled()) return false;
    // A dialog left open in a window that fades out goes with it, and is not closed on its own.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (const UIPanel* window = above->GetComponent<UIPanel>(); window && !window->IsVisible())
            return false;
    }
    return true;
}

}  // namespace Marrowvale
