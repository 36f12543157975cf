/*
 * Gives each colonist a line with switches for four jobs and buttons for actions. The switches
 * read and write the colonist's own data by the id of the job, while the buttons give an order at
 * once. The panel fills its lines from the list of colonists and can press the same button on
 * every line in use. It also shows or hides the happiness range of the buildings and keeps that
 * choice in the save.
 */
#include "interface/overviews/work_panel.h"

#include "core/data/custom_datas.h"
#include "core/ui/small_widgets.h"
#include "core/ui/the_ui.h"
#include "interface/hud/idle_button.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "units/actions/action_basic.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "units/jobs/work_fight.h"
#include "units/jobs/works.h"
#include "world/buildings/bonus_aura.h"
#include "world/construction/construction.h"

namespace Marrowvale {

void WorkLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("title", title);
    fields.Required("status", status);
    fields.Required("fight_toggle", fight_toggle);
    fields.Required("harvest_toggle", harvest_toggle);
    fields.Required("build_toggle", build_toggle);
    fields.Required("produce_toggle", produce_toggle);
    fields.Required("eat_button", eat_button);
    fields.Required("sleep_button", sleep_button);
    fields.Required("cure_button", cure_button);
    fields.Required("DrinkButton", DrinkButton);
    fields.Operation("OnClickColonist", this, &WorkLine::OnClickColonist);
}

void WorkLine::SetLine(Colonist* shown) {
    colonist = shown;
    if (!colonist) return;
    title->SetText(colonist->GetName());
    const ColonistAttribute* needs = colonist->GetAttributes();
    // A colonist without attributes gets an empty status, which also clears that of the line's
    // last colonist.
    status->SetText(needs ? needs->GetStatusText() : "");
    // Silently, or the first switch to move would store the others as the line's last colonist had them.
    for (const auto& [toggle, job] : Switches())
        toggle->SetOnSilently(job && colonist->SData().IsActionEnabled(job->id));
    Object().SetActive(true);
}

// The signal tells the new value but not which switch moved, so all the switches are written back.
// This is right only as long as each of them already shows this colonist's setting, which
// `SetLine` sees to.
void WorkLine::OnChangeToggle(bool /*on*/) {
    if (!colonist) return;
    for (const auto& [toggle, job] : Switches()) {
        if (job) colonist->SData().SetActionEnabled(job->id, toggle->IsOn());
    }
}

void WorkLine::OnClickAction(ActionBasic* action) {
    // The order is given without a target, and only if this colonist can carry out the action now.
    // Otherwise the click does nothing.
    if (colonist && !colonist->IsDead() && action && action->CanDoAction(*colonist->GetCharacter(), nullptr))
        colonist->OrderInterupt(action, nullptr);
}

void WorkLine::OnClickColonist() {
    if (!colonist) return;
    GoToColonist(*colonist);
    WorkPanel::Get()->Hide();
}

// Connected once for the life of the line, though `SetLine` may give it one colonist after
// another. The handlers therefore read `colonist` when they are called.
void WorkLine::OnStart() {
    for (const JobSwitch& entry : Switches())
        entry.toggle->onValueChanged.Connect(this, &WorkLine::OnChangeToggle);
    for (ActionButton* button : Object().GetComponentsInChildren<ActionButton>())
        button->onClick.Connect(this, &WorkLine::OnClickAction);
}

// The one place that pairs a switch with its job; `SetLine`, `OnChangeToggle` and `OnStart` all
// loop over it. A job may be null: its switch then shows off and is not stored. Another job needs
// an entry here, a larger array and its toggle in `Describe`.
std::array<WorkLine::JobSwitch, 4> WorkLine::Switches() const {
    return {{{fight_toggle, WorkBasic::Get<WorkFight>()},
             {harvest_toggle, WorkBasic::Get<WorkHarvest>()},
             {build_toggle, WorkBasic::Get<WorkBuild>()},
             {produce_toggle, WorkBasic::Get<WorkFactory>()}}};
}

void WorkPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("lines_content", lines_content);
    fields.Required("openButton", openButton);
    fields.Required("closeButton", closeButton);
    fields.Operation("OnOpenHappyCircle", this, &WorkPanel::OnOpenHappyCircle);
    fields.Operation("OnCloseHappyCircle", this, &WorkPanel::OnCloseHappyCircle);
    fields.Operation("OnEat", this, &WorkPanel::OnEat);
    fields.Operation("OnSleep", this, &WorkPanel::OnSleep);
    fields.Operation("OnCure", this, &WorkPanel::OnCure);
    fields.Operation("OnDrink", this, &WorkPanel::OnDrink);
    if (fields.IsReading())
        fields.Check(lines_content->GetComponentInChildren<WorkLine>(), "lines_content",
                     "a WorkLine below it");
}

void WorkPanel::Show(bool instant) {
    UIPanel::Show(instant);
    TheUI::NoteOpened(BottomBar::Work);
    RefreshPanel();
}

void WorkPanel::RefreshPanel() {
    lines.Fill(Colonist::GetAll());
}

void WorkPanel::OnCreate() {
    UIPanel::OnCreate();
    lines.Collect(*lines_content);
}

void WorkPanel::ShowHappyCircles(bool shown) {
    NoteHappyCircles(shown);
    // Reaches the buildings that stand at the time of the call, and passes over those without a
    // `BonusAura`.
    for (const Construction* building : Construction::GetAll()) {
        if (auto* aura = building->GetComponent<BonusAura>()) aura->ShowHappyBonusRange(shown);
    }
}

// Records the choice without touching the buildings, which `ShowHappyCircles` does. Without a save
// the choice is not stored, but the buttons still change.
void WorkPanel::NoteHappyCircles(bool shown) {
    if (SaveData* save = SaveData::Get())
        save->SetCustomString(CustomDatas::HAPPY_CIRCLE_OPEN, shown ? "true" : "false");
    // Just one of the two buttons is active at a time: the one that opens while the circles are
    // hidden, the one that closes while they are shown.
    openButton->Object().SetActive(!shown);
    closeButton->Object().SetActive(shown);
}

// `button` names a member of `WorkLine`, such as `&WorkLine::eat_button`, and picks that button on
// each line. The loop goes over the lines in use and not over the colonists, so it reaches those
// whom the last fill put on a line.
void WorkPanel::PressOnEveryLine(Ref<Button> WorkLine::*button) {
    for (WorkLine* line : lines.Used()) (line->*button)->onClick.Emit();
}

}  // namespace Marrowvale
