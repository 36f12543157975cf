/*
 * Being open and holding the focus go together: a click moves the focus, and the change of focus
 * shows or hides the popup. Opening fills the rows from the options, and a click on a row gives up
 * the focus before it sets the value. Rows are copies of one model, made when first needed and
 * kept for reuse.
 */
#include "platform/ui/dropdown.h"

#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Marrowvale {

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", label);
    fields.Required("popup", popup);
    fields.Required("row", row);
    if (const Node* list = fields.Take("options")) {
        for (const Node& option : list->AsList()) options.push_back(Text::Read(option, fields));
    }
    fields("value", value);
    fields("onValueChanged", onValueChanged);
    fields.Check(!row || (row->GetComponent<Button>() && row->GetComponent<Text>()), "row",
                 "an object with a Button and a Text");
}

void Dropdown::SetOptions(std::vector<std::string> labels) {
    if (options == labels) return;
    options = std::move(labels);
    // Keeps the same index where it can, and raises no `onValueChanged` even if the shorter list
    // lowers it.
    SetValueSilently(value);
    if (IsOpen()) FillRows();
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (const int after = value; after != before) onValueChanged.Emit(after);
}

void Dropdown::SetValueSilently(int index) {
    // The order of the limits matters: with no options the upper one is -1, and the outer `max`
    // brings it back to 0. With three options, 7 becomes 2.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    label->SetText(options.empty() ? "" : options[static_cast<std::size_t>(value)]);
}

void Dropdown::OnClicked() {
    SetFocused(IsOpen() || options.empty() ? nullptr : this);
}

void Dropdown::OnFocusChanged(bool has_focus) {
    popup->SetActive(has_focus);
    if (has_focus) Open();
}

void Dropdown::Open() {
    FillRows();
    Widget& list = Widget::Of(*popup);
    // With the control's lower edge at 120 and a list 200 high, the list opens upward, its bottom
    // edge on the anchor.
    const bool upward = GetWidget().ScreenRect().min.y < list.ScreenRect().Height();
    list.SetAnchor({0.5f, upward ? 1.0f : 0.0f});
    list.SetPivot({0.5f, upward ? 0.0f : 1.0f});
    auto* scroll = popup->GetComponentInChildren<ScrollView>();
    if (scroll && !options.empty()) scroll->Reveal(Widget::Of(*rows[static_cast<std::size_t>(value)]));
}

void Dropdown::FillRows() {
    while (rows.size() < options.size()) {
        SceneObject& added = Scene::Duplicate(*row, *row->Parent());
        // `index` is the count of rows before this one joins, so it matches the row's place in
        // `rows`.
        added.GetComponent<Button>()->onClick.Connect(this, [this, index = static_cast<int>(rows.size())] {
            SetFocused(nullptr);
            SetValue(index);
        });
        rows.emplace_back(&added);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < options.size());
        if (i < options.size()) rows[i]->GetComponent<Text>()->SetText(options[i]);
        if (SceneObject* mark = rows[i]->FindChild("Mark")) mark->SetActive(static_cast<int>(i) == value);
    }
}

}  // namespace Marrowvale
