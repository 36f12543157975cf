/*
 * Shows short messages in a fixed ring of entries taken from the children of `messageContainer`.
 * `SetNewUI` shifts all entries one step, puts the oldest in first place and writes the new
 * message there. `OnUpdate` fades each entry by its age and switches itself off once all have
 * gone; the next message switches it on again.
 */
#include "interface/battle/ui_list.h"

#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

constexpr float kFadeIn = 0.12f;  // seconds
constexpr float kFadeOut = 0.6f;

}  // namespace

void UIList::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("messageContainer", messageContainer);
    fields("UIDirEnum", UIDirEnum);
    fields("FirstPosition", FirstPosition);
    fields("icons", icons);
    fields("stay_time", stay_time);
}

void UIList::SetNewUI(const std::string& text, Sprite* sprite) {
    if (entries.empty()) return;
    // Must precede the shift, which makes `BottomUIIndex` the new top. With three entries the top
    // runs 2, 1, 0; the bottom is then -1 and wraps to 2 here.
    ResetUIIndex();
    SetUIListPos(false);
    Newest().age = 0;
    SetMessage(text);
    SetImage(sprite);
    SetUpdating(true);
}

void UIList::EventInvoke(const Signal<std::string>& mEvent, const std::string& str, int fontSize,
                         Color color) {
    // Goes out first, so if a listener adds a message through `SetNewUI`, the size and colour
    // below apply to that message. It goes out even when there are no entries.
    mEvent.Emit(str);
    if (entries.empty()) return;
    if (fontSize != kKeepSize) SetTextFontSize(fontSize);
    if (color != kKeepColor) SetTextColor(color);
}

void UIList::ResetUIIndex() {
    const auto count = static_cast<int>(entries.size());
    if (BottomUIIndex < 0) BottomUIIndex = count - 1;
    if (BottomUIIndex >= count) BottomUIIndex = 0;
}

void UIList::SetUIListPos(bool init) {
    float steps = 0;
    for (const Entry& entry : entries) {
        const Vector2 step = StepOf(entry);
        // At first the entries are laid out 0, 1, 2 and so on steps from `FirstPosition`; later
        // each moves on by one step of its own size.
        entry.widget->SetOffset(init ? FirstPosition + step * steps++ : entry.widget->Offset() + step);
    }
    if (init) {
        TopUIIndex = 0;
        BottomUIIndex = static_cast<int>(entries.size()) - 1;
    } else {
        TopUIIndex = BottomUIIndex--;
        Newest().widget->SetOffset(FirstPosition);
    }
}

void UIList::SetMessage(std::string text) {
    for (std::size_t number = 0; number < icons.size(); ++number) {
        const std::string tag = "<sprite=" + std::to_string(number) + ">";
        // With "coin" as the first icon, "<sprite=0>" becomes "<icon=coin>". Tags with a number
        // beyond the list stay as they are.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.replace(at, tag.size(), "<icon=" + icons[number] + ">");
    }
    Newest().text->SetText(text);
}

void UIList::SetImage(Sprite* sprite) {
    if (Newest().image) Newest().image->SetSprite(sprite);
}

void UIList::SetTextColor(Color color) {
    Newest().text->color = color;
}

void UIList::SetTextFontSize(int size) {
    Newest().text->SetFontSize(static_cast<float>(size));
}

// Throws if there are no entries.
const std::string& UIList::NewestMessage() const {
    return entries.at(static_cast<std::size_t>(TopUIIndex)).text->GetText();
}

void UIList::OnCreate() {
    if (!messageContainer) messageContainer = &Object();
    for (SceneObject* child : messageContainer->Children()) {
        auto* text = child->GetComponentInChildren<Text>();
        auto* fade = child->GetComponent<CanvasGroup>();
        // Children without a text or a canvas group are passed over; the image may be null.
        if (text && fade) entries.push_back({&Widget::Of(*child), text, child->GetComponent<Image>(), fade});
    }
    for (const Entry& entry : entries) entry.fade->SetAlpha(0);
}

void UIList::OnUpdate() {
    bool any_shown = false;
    for (Entry& entry : entries) {
        entry.age += Time::Delta();
        // The lower of two ramps counts. With a `stay_time` of 3, alpha is 0.5 at 0.06 seconds, 1
        // from 0.12 to 3, 0.5 at 3.3 and 0 from 3.6.
        const float alpha =
            Clamp01(std::min(entry.age / kFadeIn, (stay_time + kFadeOut - entry.age) / kFadeOut));
        entry.fade->SetAlpha(alpha);
        any_shown |= entry.age < stay_time + kFadeOut;
    }
    SetUpdating(any_shown);
}

// An entry of 200 by 40 steps by (0, 40) for direction 0 and by (-200, 0) for direction 2.
// `UIDirEnum` must lie between 0 and 3, as it indexes the table unchecked.
Vector2 UIList::StepOf(const Entry& entry) const {
    constexpr std::array<Vector2, 4> kWays = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    return Scale(kWays[static_cast<std::size_t>(UIDirEnum)], entry.widget->Size());
}

}  // namespace Marrowvale
