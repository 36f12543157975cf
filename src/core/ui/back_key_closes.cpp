#include "core/ui/back_key_closes.h"

#include "core/ui/ui_panel.h"
#include "platform/base/reset.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"

namespace Marrowvale {

namespace {

std::uint64_t shows = 0;
const ResetHook reset([] { shows = 0; });

}  // namespace

bool BackKeyCloses::CloseLatest() {
    BackKeyCloses* latest = nullptr;
    for (BackKeyCloses* window : GetAll()) {
        if (!window->panel || !window->panel->IsVisible() || !window->button || !window->button->CanBeUsed())
            continue;
        if (!latest || window->shown > latest->shown) latest = window;
    }
    if (!latest) return false;
    latest->button->onClick.Emit();
    return true;
}

void BackKeyCloses::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("button", button);
    if (fields.IsReading())
        fields.Check(GetComponent<UIPanel>(), "BackKeyCloses", "a window on the same object");
}

void BackKeyCloses::OnCreate() {
    panel = GetComponent<UIPanel>();
    panel->onShow.Connect(this, [this] { shown = ++shows; });
}

}  // namespace Marrowvale
