#pragma once

#include <optional>

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace Marrowvale {

class Text;

/// One line of text that the player types, by keyboard or through an input method.
class InputField final : public Control {
public:
    /// What may be typed.
    enum class Content { Any, Integer };

    void Describe(Fields& fields) override;

    std::string GetText() const;
    /// Empty unless all of the text is a whole number that fits.
    std::optional<int> GetNumber() const;
    /// Raises `onValueChanged` if that changes it.
    void SetText(std::string_view value);
    void Focus() { SetFocused(this); }
    bool IsFocused() const { return Focused() == this; }

    Signal<std::string> onValueChanged;
    Signal<std::string> onSubmit;   // Return was pressed
    Signal<std::string> onEndEdit;  // it lost the keyboard, whichever way

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnFocusChanged(bool has_focus) override;
    void Draw(DrawList& list) const override;
    int Depth() const override { return 2; }

    void Insert(std::u32string_view typed);
    bool Accepts(char32_t character) const;
    void Press(Key key);
    /// Fills the label with as much of the text around the caret as there is room for.
    void RefreshLabel();
    /// In canvas units.
    float WidthOf(std::u32string_view part) const;
    float ScreenXOf(std::u32string_view shown_before) const;

    Ref<Text> label;
    Ref<SceneObject> hint;  // shown while the field is empty
    Content content = Content::Any;
    int max_length = 64;

    std::u32string characters;
    std::u32string composition;  // what the input method has not settled yet
    std::size_t caret = 0;
    std::size_t first_shown = 0;
    double caret_moved_at = 0;
};

}  // namespace Marrowvale
