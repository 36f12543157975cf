/*
 * Decides when a tooltip opens and which texts it carries. Derived classes report the pointer
 * through SetHover, which restarts the timer and turns updating on or off. OnUpdate counts up to
 * the delay and then passes itself to the TooltipBox, which reads the texts back and polls IsHover
 * to know when to close.
 */
#include "core/ui/tooltip_target.h"

#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/unit_data.h"
#include "core/game/the_game.h"
#include "core/ui/tooltip_box.h"
#include "platform/physics/collider.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "units/colonists/colonist.h"
#include "world/construction/construction.h"
#include "world/objects/item.h"

namespace Marrowvale {

void TooltipSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("title", title);
    fields("desc", desc);
    fields("icon", icon);
    fields("delay", delay);
    fields("text_size", text_size);
    fields("width", width);
    fields("height", height);
}

void TooltipSource::SetHover(bool value) {
    hover = value;
    timer = 0;
    SetUpdating(hover);
}

void TooltipSource::OnUpdate() {
    TooltipBox* box = TooltipBox::Get();
    // Updating stays off until the next SetHover(true).
    if (TheGame::IsMobile() || !hover || !box) return SetUpdating(false);
    timer += Time::Delta();
    // The delay must be exceeded: at 0.5 with frames of 0.2 seconds, the third opens the box. The
    // timer then runs on, so each further frame shows it again and renews its texts and side.
    if (timer <= delay) return;
    box->Show(this);
    // Sized after Show, so that a box created by opening records its own starting size and not
    // this one.
    box->SetSize(width, height, text_size);
}

void TooltipTarget::Describe(Fields& fields) {
    TooltipSource::Describe(fields);
    fields("type", type);
}

const std::string& TooltipTarget::GetTitle() const {
    const CraftData* subject = Subject();
    return subject ? subject->GetTitle() : title.Get();
}

const std::string& TooltipTarget::GetDesc() const {
    const CraftData* subject = Subject();
    return subject ? subject->title : desc.Get();
}

void TooltipTarget::OnCreate() {
    if (auto* collider = GetComponent<Collider>())
        collider->WatchPointer().Connect(this, [this](bool over) { SetHover(over); });
}

// The first component found decides. An Automatic target with none of the three falls back to its
// own texts, as does one whose definition is null.
const CraftData* TooltipTarget::Subject() const {
    if (type == TooltipTargetType::Custom) return nullptr;
    if (const auto* construct = GetComponent<Construction>()) return construct->data;
    if (const auto* colonist = GetComponent<Colonist>()) return colonist->data;
    if (const auto* item = GetComponent<Item>()) return item->data;
    return nullptr;
}

Canvas* TooltipTargetUI::GetCanvas() const {
    return Object().GetComponentInParents<Canvas>();
}

Widget& TooltipTargetUI::GetRect() const {
    // Requires a Canvas among the widget's parents.
    return Widget::Of(GetCanvas()->Object());
}

}  // namespace Marrowvale
