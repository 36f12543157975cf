/*
 * Edits a line of text held as whole characters, with `caret` as an index into them. Each update
 * applies the keystrokes, takes the input method's unfinished composition, and has `RefreshLabel`
 * choose the stretch that fits the label. That stretch starts at `first_shown`, from which drawing
 * and pointer presses measure, so both depend on the last refresh. The caret never passes the end
 * of the text, and `first_shown` never passes the caret.
 */
#include "platform/ui/input_field.h"

#include <charconv>

#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/font.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace Marrowvale {
namespace {

constexpr double kBlinkPeriod = 1.1;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 1.1f;  // ems

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", label);
    fields("hint", hint);
    fields("content", content);
    fields("max_length", max_length);
    fields.Check(max_length >= 0, "max_length", "a length of 0 or more");
    // Taken as it stands, without the tests that typed characters go through; `OnCreate` then puts
    // the caret at its end.
    if (const Node* node = fields.Take("text")) characters = Utf8::Decode(Text::Read(*node, fields));
    fields("onValueChanged", onValueChanged);
    fields("onSubmit", onSubmit);
    fields("onEndEdit", onEndEdit);
}

std::string InputField::GetText() const {
    return Utf8::Encode(characters);
}

std::optional<int> InputField::GetNumber() const {
    const std::string typed = GetText();
    const char* const end = typed.data() + typed.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(typed.data(), end, number);
    // The whole text must be a number that fits an `int`: "12" passes, while an empty text, a lone
    // "-" and "99999999999" give nothing.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

void InputField::SetText(std::string_view value) {
    std::u32string decoded = Utf8::Decode(value);
    if (decoded == characters) return;
    characters = std::move(decoded);
    // The old caret could lie beyond the end of a shorter text.
    caret = characters.size();
    RefreshLabel();
    onValueChanged.Emit(GetText());
}

void InputField::OnCreate() {
    caret = characters.size();
    RefreshLabel();
}

void InputField::OnUpdate() {
    if (IsFocused()) {
        // Compared after the loop, so a burst of keys raises one notice, and a letter typed and
        // erased within one update raises none.
        const std::u32string before = characters;
        for (const Keystroke& stroke : Input::Keystrokes()) {
            // Escape or Return may have ended the focus, and the strokes after it are not for this
            // field.
            if (!IsFocused()) break;
            Insert(Utf8::Decode(stroke.text));
            Press(stroke.key);
            caret_moved_at = Time::Now();
        }
        if (characters != before) onValueChanged.Emit(GetText());
    }
    // Read after the keys, so `Press` judges by the previous update's composition, and the key
    // that ends composing still belongs to the input method.
    composition = IsFocused() ? Utf8::Decode(Input::Composition()) : U"";
    RefreshLabel();
    if (IsFocused()) {
        const float x = ScreenXOf(std::u32string_view(characters).substr(first_shown, caret - first_shown));
        Input::RequestTyping({x, GetWidget().GetAppearance().rect.min.y});
    }
}

bool InputField::Accepts(char32_t character) const {
    // The limit counts characters, not bytes, and 0 refuses all typing.
    if (std::ssize(characters) >= max_length || character < ' ') return false;
    if (content == Content::Any) return !Font::Find(character, false).IsMissing();
    // Nothing may go before a minus: with the caret ahead of "-5", both "3" and "-" are refused.
    if (caret == 0 && characters.starts_with('-')) return false;
    return (character >= '0' && character <= '9') || (character == '-' && caret == 0);
}

void InputField::Insert(std::u32string_view typed) {
    for (const char32_t character : typed) {
        // Each character is tested against the text as it has grown so far: "12-3" typed into an
        // empty number field leaves "123".
        if (Accepts(character)) characters.insert(caret++, 1, character);
    }
}

void InputField::Press(Key key) {
    // While the input method is composing, the keys are its own.
    if (!composition.empty()) return;
    switch (key) {
        // The comparison counts as 0 or 1, so the unsigned caret stops at 0 instead of wrapping
        // round.
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < characters.size(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = characters.size(); break;
        // At the end of the text this erases nothing.
        case Key::Delete: characters.erase(caret, 1); break;
        case Key::Backspace:
            if (caret > 0) characters.erase(--caret, 1);
            break;
        case Key::Escape: SetFocused(nullptr); break;
        case Key::Return:
            // Giving up the focus first raises `onEndEdit` ahead of `onSubmit`.
            SetFocused(nullptr);
            onSubmit.Emit(GetText());
            break;
        default: break;
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (event.button != MouseButton::Left || !CanBeUsed()) return;
    Focus();
    const std::u32string_view shown = std::u32string_view(characters).substr(first_shown);
    const auto miss = [&](std::size_t count) {
        return std::abs(ScreenXOf(shown.substr(0, count)) - event.position.x);
    };
    // Steps right while the next gap between characters is at least as near. With gaps at 0, 10
    // and 20 and a press at 16, the misses are 16, 6 and 4, so the caret lands after the second
    // character.
    std::size_t count = 0;
    while (count < shown.size() && miss(count + 1) <= miss(count)) ++count;
    caret = first_shown + count;
    caret_moved_at = Time::Now();
}

void InputField::OnFocusChanged(bool has_focus) {
    caret_moved_at = Time::Now();
    // Every loss of focus ends the edit, Escape and disabling included.
    if (!has_focus) onEndEdit.Emit(GetText());
}

float InputField::WidthOf(std::u32string_view part) const {
    float ems = 0;
    for (const char32_t character : part) ems += Font::Find(character, false).advance;
    // In canvas units; `ScreenXOf` multiplies by the scale to reach pixels.
    return ems * label->FontSize();
}

float InputField::ScreenXOf(std::u32string_view shown_before) const {
    const Widget& box = label->GetWidget();
    return box.InnerScreenRect().min.x + WidthOf(shown_before) * box.GetAppearance().scale;
}

void InputField::RefreshLabel() {
    // The composition is shown at the caret but is not part of `characters` yet.
    const std::u32string all = std::u32string(characters).insert(caret, composition);
    const Widget& box = label->GetWidget();
    const float width = box.InnerScreenRect().Width() / box.GetAppearance().scale;
    const float room = width > 0 ? width : kInfinity;  // until it has been laid out
    const auto fits = [&](std::size_t from, std::size_t to) {
        return WidthOf(std::u32string_view(all).substr(from, to - from)) <= room;
    };

    // Scrolls back to a caret that has moved left of the view, then forward until the caret and
    // composition fit, then back again if the rest leaves room. With room for 5 equal letters and
    // the caret after 8, the view starts at 3; after one Backspace it starts at 2. Without focus
    // it starts at 0.
    first_shown = IsFocused() ? std::min(first_shown, caret) : 0;
    while (IsFocused() && first_shown < caret && !fits(first_shown, caret + composition.size()))
        ++first_shown;
    while (first_shown > 0 && fits(first_shown - 1, all.size())) --first_shown;
    // Trims what overflows on the right. It stops at the latest when nothing is left, which has no
    // width.
    std::size_t end = all.size();
    while (!fits(first_shown, end)) --end;

    label->SetText(Utf8::Encode(all.substr(first_shown, end - first_shown)));
    if (hint) hint->SetActive(all.empty());
}

void InputField::Draw(DrawList& list) const {
    if (!IsFocused()) return;
    const Widget& box = label->GetWidget();
    const float scale = box.GetAppearance().scale;
    // Half the caret's height: a font size of 20 at scale 2 reaches 22 pixels each way from the
    // middle of the label.
    const float reach = label->FontSize() * scale * kCaretHeight / 2;
    const float bottom = box.InnerScreenRect().Center().y - reach;
    const float from = ScreenXOf(std::u32string_view(characters).substr(first_shown, caret - first_shown));
    const float to = from + WidthOf(composition) * scale;

    // Underlines the composition, one canvas unit thick; the caret stands at its end.
    if (!composition.empty()) list.AddSolid({{from, bottom}, {to, bottom + scale}}, label->color);
    // Lit for the first 0.55 seconds of each 1.1, counted from the last keystroke or press, so the
    // caret stays visible during typing.
    if (std::fmod(Time::Now() - caret_moved_at, kBlinkPeriod) < kBlinkPeriod / 2)
        list.AddSolid({{to, bottom}, {to + kCaretWidth * scale, bottom + 2 * reach}}, label->color);
}

}  // namespace Marrowvale
