#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class ActionBasic;
class GroupData;
class Text;

/// One of a set of tabs, each of which narrows a list to a group. Its object carries the `Button`.
class TabFilter final : public Component, public Registered<TabFilter> {
public:
    using Registered<TabFilter>::GetAll;
    static std::vector<TabFilter*> GetAll(std::string_view tgroup);
    static void Select(std::string_view tgroup, const GroupData* group);
    static void UnselectAll(std::string_view tgroup);
    /// Null when the tab for everything is selected, or none is.
    static GroupData* GetGroupSeleted(std::string_view tgroup);

    void Describe(Fields& fields) override;

    void Select() { selected = true; }
    void Unselect() { selected = false; }
    bool IsSelected() const { return selected; }
    void OnClick();

    std::string tab_group;
    GroupData* filter_group = nullptr;  // none: everything
    Ref<SceneObject> highlight;
    bool select_at_start = false;
    Signal<TabFilter*> onClick;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool selected = false;
};

/// A whole number between a minus and a plus.
class IntSelector final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Not held to the range.
    void SetValue(int wanted);
    void OnClickLeft() { SetValue(Clamp(value - 1, value_min, value_max)); }
    void OnClickRight() { SetValue(Clamp(value + 1, value_min, value_max)); }
    /// Shows a value that is kept elsewhere, without reporting a change.
    void Show(int current, int most);
    void Refresh() const;

    int value = 0;
    int value_min = 0;
    int value_max = 99;
    Ref<Text> value_text;
    Signal<int> onChange;

private:
    void OnStart() override { Refresh(); }
};

/// A button that stands for one of a unit's actions.
class ActionButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick() { onClick.Emit(action); }

    ActionBasic* action = nullptr;
    Signal<ActionBasic*> onClick;

private:
    void OnStart() override;
};

}  // namespace Marrowvale
