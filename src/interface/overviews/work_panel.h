#pragma once

#include <array>

#include "core/ui/line_list.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class ActionBasic;
class Button;
class Colonist;
class Text;
class Toggle;
class WorkBasic;

/// One colonist of the work overview: what ails them, which jobs they may take, and four quick orders.
class WorkLine final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLine(Colonist* shown);
    void Hide() { Object().SetActive(false); }

    /// Stores all four switches, whichever of them changed.
    void OnChangeToggle(bool on);
    void OnClickAction(ActionBasic* action);
    void OnClickColonist();

    Ref<Text> title;
    Ref<Text> status;
    Ref<Toggle> fight_toggle;
    Ref<Toggle> harvest_toggle;
    Ref<Toggle> build_toggle;
    Ref<Toggle> produce_toggle;
    Ref<Button> eat_button;
    Ref<Button> sleep_button;
    Ref<Button> cure_button;
    Ref<Button> DrinkButton;
    Ref<Colonist> colonist;

private:
    struct JobSwitch {
        Toggle* toggle;
        const WorkBasic* job;  // null where the game has no such job
    };

    void OnStart() override;

    std::array<JobSwitch, 4> Switches() const;
};

/// The bar's window that lists every colonist, as they were when it opened.
class WorkPanel final : public UIPanel, public Singleton<WorkPanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    void RefreshPanel();

    // The rings of the buildings that cheer people up.
    void OnOpenHappyCircle() { ShowHappyCircles(true); }
    void OnCloseHappyCircle() { ShowHappyCircles(false); }

    void OnEat() { PressOnEveryLine(&WorkLine::eat_button); }
    void OnSleep() { PressOnEveryLine(&WorkLine::sleep_button); }
    void OnCure() { PressOnEveryLine(&WorkLine::cure_button); }
    void OnDrink() { PressOnEveryLine(&WorkLine::DrinkButton); }

    Ref<SceneObject> lines_content;
    Ref<Button> openButton;
    Ref<Button> closeButton;

private:
    void OnCreate() override;
    void OnStart() override { NoteHappyCircles(false); }

    void ShowHappyCircles(bool shown);
    void NoteHappyCircles(bool shown);
    void PressOnEveryLine(Ref<Button> WorkLine::*button);

    LineList<WorkLine> lines;
};

}  // namespace Marrowvale
