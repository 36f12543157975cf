#pragma once

#include "core/ui/ui_panel.h"
#include "platform/math/shapes.h"
#include "platform/scene/registered.h"
#include "platform/ui/pointer.h"

namespace Marrowvale {

class Button;
class DialogueChoice;
class DialogueMessage;
class EventLine;
class Image;
class Text;

/// One of the dialogue window's answers.
class DialogueChoiceButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowButton(int choice_index, DialogueChoice* shown);
    void HideButton();
    /// The choice leads to an event whose conditions hold.
    bool CanDoChoice() const;
    void SetHighlight(bool shown);
    void OnClick();
    Rect GetRect() const;

    Ref<Text> text;
    Ref<Image> highlight;
    Ref<Button> button;

private:
    int index = 0;
    Ref<DialogueChoice> choice;
};

/// Shows the story's messages, letter by letter, with the speaker's portrait and either OK or the choices.
///
/// A message often opens by itself while the player is busy elsewhere, so in the moment that it opens it
/// takes no answer: a press that began before then was meant for what lay there before. And it is read
/// before it is answered: an answer while its words are still being typed shows them whole instead, as a
/// click anywhere on the window does.
class DialoguePanel final : public UIPanel, public Singleton<DialoguePanel>, public PressListener {
public:
    /// About the time it takes to see that something new has opened.
    static constexpr double kSettleSeconds = 0.25;

    void Describe(Fields& fields) override;

    void SetDialogue(EventLine* line, const DialogueMessage* msg);
    bool HasChoices() const;
    void SkipTextAnim();
    bool IsTextAnimCompleted() const { return text_anim_completed; }
    /// Finishes the typing, or else closes the message.
    void OnClickOk();
    /// Whether the click or key that is being handled answers the message. It shows the whole text instead
    /// when that is still being typed.
    bool TakeAnswer();

    Ref<Image> portrait;
    Ref<SceneObject> portrait_frame;  // goes with the portrait
    Ref<Text> title;
    Ref<Text> text;
    bool type_fx = true;
    float type_fx_speed = 30;  // characters a second
    Ref<Button> ok_button;
    std::vector<Ref<DialogueChoiceButton>> choices;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Whether what is being handled began after the message's first moment.
    bool IsSettled() const;

    void OnMessageStart(EventLine* line, const DialogueMessage* msg);
    void OnMessageEnd();
    void ShowPortrait(const DialogueMessage& msg);
    /// Tells whether any of them can be clicked.
    bool ShowChoices();
    Routine TypeText();

    Ref<EventLine> current_line;
    std::string current_text;
    bool text_skipable = true;  // false while only a choice can close the message
    bool should_hide = false;
    float hide_timer = 0;
    RoutineHandle text_anim;
    bool text_anim_completed = true;
    double settled_at = 0;  // when the message may first be answered
    double pressed_at = 0;  // when the last press on the screen began, while the window was up
};

}  // namespace Marrowvale
