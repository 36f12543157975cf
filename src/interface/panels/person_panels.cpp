/*
 * Fills the panels of a selected colonist or soldier and turns their button clicks into orders.
 * `Open` keeps the person and his needs when the selection changes, and `Follow` reads both again
 * on every frame, so buttons, status and bars keep up with him. `CanOrder` decides both whether a
 * button is grey and whether its click counts. The colonist's side windows are singletons of their
 * own, toggled from here and hidden along with the panel, while the skills window is filled once,
 * as it opens.
 */
#include "interface/panels/person_panels.h"

#include "army/soldiers/soldier.h"
#include "core/data/attribute_data.h"
#include "core/data/level_data.h"
#include "core/ui/bars.h"
#include "core/ui/small_widgets.h"
#include "interface/panels/bag_panels.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"

namespace Marrowvale {

namespace {

// Whether the window is visible decides which way a click goes, so a second click on the same
// button closes it. `Window` must offer a static `Get`, `IsVisible`, `Hide` and `ShowColonist`.
template <class Window>
void ToggleFor(Colonist* colonist) {
    Window* window = Window::Get();
    if (!window) return;
    if (window->IsVisible()) {
        window->Hide(false);
    } else {
        window->ShowColonist(colonist);
    }
}

}  // namespace

void PersonPanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields.Required("subtitle", subtitle);
    fields.Required("status_text", status_text);
    fields("attributes", attributes);
}

void PersonPanel::OnClickAction(ActionBasic* action) {
    // Asked again at the click, since the button's state was set in an earlier `Follow` and the
    // person may have died since.
    if (CanOrder(action)) person->OrderInterupt(action, nullptr);
}

void PersonPanel::OnCreate() {
    ObjectPanel::OnCreate();
    // Inactive buttons are included, so one that is hidden at creation is still connected and kept
    // up to date later.
    for (ActionButton* button : Object().GetComponentsInChildren<ActionButton>(Inactive::Include)) {
        button->onClick.Connect(this, &PersonPanel::OnClickAction);
        action_buttons.emplace_back(button);
    }
}

void PersonPanel::Open(Selectable& object) {
    person = object.GetComponent<Person>();
    needs = object.GetComponent<Needs>();
    // A damaged save can leave someone without a definition of his kind, who still has a name.
    const UnitData* kind = person->GetUnitData();
    subtitle->SetText(kind ? kind->GetTitle() : std::string());
    title->SetText(person->GetName());
    ShowLikeness("bust");
}

void PersonPanel::Follow() {
    for (const ActionButton* button : action_buttons) {
        if (auto* control = button->GetComponent<Button>())
            control->SetInteractable(CanOrder(button->action));
    }
    // All bars are hidden before any is filled. With five bars and three needs the last two stay
    // hidden, and a person without `Needs` shows none.
    for (AttributeUI* bar : attributes) bar->Hide();
    status_text->SetText(needs ? needs->GetStatusText() : "");
    if (!needs) return;

    for (std::size_t i = 0; i < std::min(attributes.size(), needs->attributes.size()); ++i) {
        const AttributeData* need = needs->attributes[i];
        const float value = needs->GetAttributeValue(need->type);
        attributes[i]->SetAttribute(need->type, value, needs->GetAttributeMax(need->type));
        attributes[i]->SetProgressFill(value, need);
    }
}

bool PersonPanel::CanOrder(const ActionBasic* action) const {
    // The tests for null and death must come first, as the character is dereferenced in the last
    // one. No target is given, just as in the order itself.
    return action && person && !person->IsDead() && action->CanDoAction(*person->GetCharacter(), nullptr);
}

void ColonistPanel::Describe(Fields& fields) {
    PersonPanel::Describe(fields);
    fields.Operation("OnClickBag", this, &ColonistPanel::OnClickBag);
    fields.Operation("OnClickUnload", this, &ColonistPanel::OnClickUnload);
    fields.Operation("OnClickStats", this, &ColonistPanel::OnClickStats);
}

bool ColonistPanel::IsShowable(Selectable* object) const {
    return object->GetComponent<Colonist>() != nullptr;
}

void ColonistPanel::Hide(bool instant) {
    PersonPanel::Hide(instant);
    for (UIPanel* window :
         std::initializer_list<UIPanel*>{BagPanel::Get(), BagPanel2::Get(), LevelsPanel::Get()}) {
        if (window) window->Hide(instant);
    }
}

void ColonistPanel::OnClickBag() {
    ToggleFor<BagPanel>(GetColonist());
}

void ColonistPanel::OnClickUnload() {
    ToggleFor<BagPanel2>(GetColonist());
}

void ColonistPanel::OnClickStats() {
    ToggleFor<LevelsPanel>(GetColonist());
}

Colonist* ColonistPanel::GetColonist() const {
    // Null when nobody is held or the person is no `Colonist`. `LevelsPanel::ShowColonist` ignores
    // a null.
    return dynamic_cast<Colonist*>(person.Get());
}

bool SoldierInfoPanel::IsShowable(Selectable* object) const {
    return object->GetComponent<Soldier>() != nullptr;
}

void LevelsPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("levels", levels);
}

void LevelsPanel::ShowColonist(Colonist* colonist) {
    // Leaves before `Show`, so a colonist without skills or equipment never brings up an empty
    // window.
    if (!colonist || !colonist->GetAttributes() || !colonist->GetCharacter()->GetEquip()) return;
    Show(false);
    for (AttributeUI* bar : levels) bar->Hide();
    const ColonistAttribute& skills = *colonist->GetAttributes();
    for (std::size_t i = 0; i < std::min(levels.size(), skills.levels.size()); ++i) {
        LevelData* track = skills.levels[i];
        levels[i]->SetLevel(track, static_cast<float>(skills.GetLevel(track->id)),
                            static_cast<float>(track->level_max));
    }
}

}  // namespace Marrowvale
