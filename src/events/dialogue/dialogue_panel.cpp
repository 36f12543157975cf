/*
 * Runs the dialogue window from the signals of the `EventManager`. A starting message fills in the
 * text, portrait and choices, then starts the typing; an ending one only marks the window for
 * hiding. Answers from OK and from the choice buttons both pass through `TakeAnswer`, which may
 * spend them on finishing the text.
 */
#include "events/dialogue/dialogue_panel.h"

#include "core/services/the_audio.h"
#include "events/dialogue/dialogue_message.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

/// The window stays this long after a message, so that it does not blink between two.
constexpr float kLinger = 0.2f;

}  // namespace

void DialogueChoiceButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("text", text);
    fields("highlight", highlight);
    fields.Required("button", button);
    fields.Operation("OnClick", this, &DialogueChoiceButton::OnClick);
}

// `choice` is set before `CanDoChoice` reads it. A choice whose conditions fail is still shown,
// but cannot be clicked.
void DialogueChoiceButton::ShowButton(int choice_index, DialogueChoice* shown) {
    index = choice_index;
    choice = shown;
    text->SetText(choice->GetText());
    button->SetInteractable(CanDoChoice());
    Object().SetActive(true);
    SetHighlight(false);
}

void DialogueChoiceButton::HideButton() {
    Object().SetActive(false);
    SetHighlight(false);
}

bool DialogueChoiceButton::CanDoChoice() const {
    return choice && choice->go_to && choice->go_to->AreConditionsMet();
}

void DialogueChoiceButton::SetHighlight(bool shown) {
    if (highlight) highlight->SetEnabled(shown);
}

void DialogueChoiceButton::OnClick() {
    // The window is asked first, and a refusal ends the click here: it came too early, or it was
    // spent on showing the whole text.
    if (DialoguePanel* window = DialoguePanel::Get(); window && !window->TakeAnswer()) return;
    if (EventManager* manager = EventManager::Get()) manager->SelectChoice(index);
}

Rect DialogueChoiceButton::GetRect() const {
    return GetComponent<Widget>()->ScreenRect();
}

void DialoguePanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("portrait", portrait);
    fields("portrait_frame", portrait_frame);
    fields("title", title);
    fields.Required("text", text);
    fields("type_fx", type_fx);
    fields("type_fx_speed", type_fx_speed);
    fields.Required("ok_button", ok_button);
    fields("choices", choices);
    fields.Operation("OnClickOk", this, &DialoguePanel::OnClickOk);
}

void DialoguePanel::OnStart() {
    UIPanel::OnStart();
    Hide(true);
    if (EventManager* manager = EventManager::Get()) {
        manager->onDialogueMessageStart.Connect(this, &DialoguePanel::OnMessageStart);
        manager->onDialogueMessageEnd.Connect(this, [this] { OnMessageEnd(); });
    }
}

void DialoguePanel::OnUpdate() {
    UIPanel::OnUpdate();
    // The pointer is heard before any component updates, so a click comes in a later frame than its press.
    if (Input::WasPressed(MouseButton::Left)) pressed_at = Time::Now();
    hide_timer += Time::Delta();
    if (IsVisible() && should_hide && hide_timer > kLinger) Hide();
}

void DialoguePanel::OnMessageStart(EventLine* line, const DialogueMessage* msg) {
    settled_at = Time::Now() + kSettleSeconds;
    SetDialogue(line, msg);
    Show();
    TheAudio::SFX("dialogue", msg->audio_clip);
}

// Does not hide the window itself. If the next message starts before `kLinger` has run out,
// `SetDialogue` clears `should_hide` and the window stays up.
void DialoguePanel::OnMessageEnd() {
    if (!IsVisible()) return;
    SkipTextAnim();
    should_hide = true;
    hide_timer = 0;
}

void DialoguePanel::SetDialogue(EventLine* line, const DialogueMessage* msg) {
    current_line = line;
    current_text = msg->GetText();
    should_hide = false;
    text->SetText(current_text);
    if (title) {
        title->SetText(msg->GetTitle());
        title->Object().SetActive(!title->GetText().empty());
    }
    ShowPortrait(*msg);

    // Stops the typing of the previous line, which would otherwise go on changing the visible
    // letters of this one. It follows `SetText`, so that the count is that of the new text.
    SkipTextAnim();
    if (type_fx && type_fx_speed > 1) {
        // The object may still be switched off after the last fade, and the routine is started on
        // it before `Show` is called.
        Object().SetActive(true);
        text_anim = StartRoutine(TypeText());
    }

    // A line that offers nothing to click would hold the story for good.
    text_skipable = !ShowChoices();
    ok_button->Object().SetActive(text_skipable);
}

void DialoguePanel::ShowPortrait(const DialogueMessage& msg) {
    portrait->color = Color::White();
    portrait->SetSprite(msg.icon);
    portrait->SetEnabled(msg.icon != nullptr);
    if (portrait_frame) portrait_frame->SetActive(msg.icon != nullptr);
}

// Every button is hidden first, so none keeps a choice of the line before. With two choices that
// both fail their conditions, both are shown greyed by the button, the result is false and OK
// appears.
bool DialoguePanel::ShowChoices() {
    bool any_open = false;
    int index = 0;
    for (DialogueChoiceButton* offer : choices) {
        offer->HideButton();
        if (DialogueChoice* choice = current_line ? current_line->GetChoice(index) : nullptr) {
            offer->ShowButton(index, choice);
            any_open |= offer->button->IsInteractable();
        }
        ++index;
    }
    return any_open;
}

// Counts choices that cannot be clicked too, unlike the result of `ShowChoices`.
bool DialoguePanel::HasChoices() const {
    return current_line && !current_line->choices.empty();
}

// `typed` keeps its fraction between frames. At 30 characters a second and 60 frames a second it
// grows by 0.5, so a letter appears every second frame.
Routine DialoguePanel::TypeText() {
    text_anim_completed = false;
    for (float typed = 0; typed < static_cast<float>(text->CharacterCount());
         typed += type_fx_speed * Time::Delta()) {
        text->SetVisibleCharacters(static_cast<int>(typed));
        co_await Wait::NextFrame();
    }
    text->SetVisibleCharacters(text->CharacterCount());
    text_anim_completed = true;
}

void DialoguePanel::SkipTextAnim() {
    text_anim.Stop();
    text->SetVisibleCharacters(text->CharacterCount());
    // A stopped routine never reaches its own last line, so the flag is set here.
    text_anim_completed = true;
}

void DialoguePanel::OnClickOk() {
    // While a choice can be clicked, OK does nothing at all, not even finish the typing.
    if (!text_skipable || !TakeAnswer()) return;
    if (EventManager* manager = EventManager::Get()) manager->StopDialogue();
}

// Not a plain question: the first answer during the typing completes the text and returns false,
// and the next one returns true.
bool DialoguePanel::TakeAnswer() {
    if (!IsVisible() || !IsSettled()) return false;
    if (text_anim_completed) return true;
    SkipTextAnim();
    return false;
}

bool DialoguePanel::IsSettled() const {
    // A click is as old as its press; a key is pressed in the frame that hears it.
    const double began = Input::WasReleased(MouseButton::Left) ? pressed_at : Time::Now();
    return began >= settled_at;
}

void DialoguePanel::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left && !text_anim_completed && IsSettled()) SkipTextAnim();
}

}  // namespace Marrowvale
