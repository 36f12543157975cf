#pragma once

#include "interface/panels/object_panel.h"

namespace Marrowvale {

class ActionBasic;
class ActionButton;
class AttributeUI;
class Colonist;
class Needs;
class Person;

/// What the panels of a colonist and a soldier share: name and kind, the needs, and buttons that order an
/// action at once. A button is grey while its action is impossible.
class PersonPanel : public ObjectPanel {
public:
    void Describe(Fields& fields) override;

    int GetPriority() const override { return 50; }

    void OnClickAction(ActionBasic* action);

    Ref<Text> subtitle;
    Ref<Text> status_text;
    std::vector<Ref<AttributeUI>> attributes;

protected:
    void OnCreate() override;

    Ref<Person> person;

private:
    void Open(Selectable& object) override;
    void Follow() override;

    bool CanOrder(const ActionBasic* action) const;

    Ref<Needs> needs;
    std::vector<Ref<ActionButton>> action_buttons;
};

/// Its buttons open and close the side windows, which go when it does.
class ColonistPanel final : public PersonPanel, public Singleton<ColonistPanel> {
public:
    void Describe(Fields& fields) override;

    bool IsShowable(Selectable* object) const override;
    void Hide(bool instant = false) override;

    void OnClickBag();
    void OnClickUnload();
    void OnClickStats();

private:
    Colonist* GetColonist() const;
};

class SoldierInfoPanel final : public PersonPanel, public Singleton<SoldierInfoPanel> {
public:
    bool IsShowable(Selectable* object) const override;
};

/// A colonist's skills, as they were when it opened.
class LevelsPanel final : public UIPanel, public Singleton<LevelsPanel> {
public:
    void Describe(Fields& fields) override;

    void ShowColonist(Colonist* colonist);

    std::vector<Ref<AttributeUI>> levels;
};

}  // namespace Marrowvale
