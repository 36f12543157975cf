/*
 * Holds the logic of a filter tab, a number selector and an action button, which report clicks
 * through signals. Tabs with the same tab_group form a set without an owner: the static methods
 * find its members among all registered tabs. Selecting changes a flag, and each tab's OnUpdate
 * carries that flag to its highlight.
 */
#include "core/ui/small_widgets.h"

#include "core/data/group_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "units/actions/action_basic.h"

namespace Marrowvale {

std::vector<TabFilter*> TabFilter::GetAll(std::string_view tgroup) {
    std::vector<TabFilter*> tabs;
    for (TabFilter* tab : GetAll()) {
        if (tab->tab_group == tgroup) tabs.push_back(tab);
    }
    return tabs;
}

void TabFilter::Select(std::string_view tgroup, const GroupData* group) {
    // Also clears the tabs that do not match. A null group selects the tab without a filter_group,
    // and a group that no tab has leaves the whole set unselected.
    for (TabFilter* tab : GetAll(tgroup)) tab->selected = tab->filter_group == group;
}

void TabFilter::UnselectAll(std::string_view tgroup) {
    for (TabFilter* tab : GetAll(tgroup)) tab->Unselect();
}

GroupData* TabFilter::GetGroupSeleted(std::string_view tgroup) {
    const TabFilter* chosen = FindFirst(
        GetAll(), [tgroup](const TabFilter& tab) { return tab.selected && tab.tab_group == tgroup; });
    return chosen ? chosen->filter_group : nullptr;
}

void TabFilter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tab_group", tab_group);
    fields("filter_group", filter_group);
    fields("highlight", highlight);
    fields("select_at_start", select_at_start);
    fields("onClick", onClick);
}

void TabFilter::OnClick() {
    // The set is cleared before this tab is marked, and the signal comes last, so a listener that
    // calls GetGroupSeleted gets the new group.
    UnselectAll(tab_group);
    Select();
    onClick.Emit(this);
}

void TabFilter::OnCreate() {
    if (auto* button = GetComponent<Button>()) button->onClick.Connect(this, &TabFilter::OnClick);
}

void TabFilter::OnStart() {
    if (select_at_start) Select();
}

void TabFilter::OnUpdate() {
    if (highlight) highlight->SetActive(selected);
}

void IntSelector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("value", value);
    fields("value_min", value_min);
    fields("value_max", value_max);
    fields.Required("value_text", value_text);
    fields("onChange", onChange);
    fields.Operation("OnClickLeft", this, &IntSelector::OnClickLeft);
    fields.Operation("OnClickRight", this, &IntSelector::OnClickRight);
}

void IntSelector::SetValue(int wanted) {
    value = wanted;
    // Listeners run before the text is written, so the text shows whatever they leave in value.
    onChange.Emit(value);
    Refresh();
}

void IntSelector::Show(int current, int most) {
    value = current;
    // The new maximum bounds later clicks: after Show(4, 5) the right button gives 5 and then
    // stays there.
    value_max = most;
    Refresh();
}

void IntSelector::Refresh() const {
    value_text->SetNumber(value);
}

void ActionButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("action", action);
    fields("onClick", onClick);
}

void ActionButton::OnStart() {
    if (auto* button = GetComponent<Button>()) button->onClick.Connect(this, &ActionButton::OnClick);
}

}  // namespace Marrowvale
