#pragma once

#include "core/ui/ui_panel.h"
#include "platform/math/shapes.h"
#include "platform/scene/registered.h"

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
class DialoguePanel final : public UIPanel, public Singleton<DialoguePanel> {
public:
    void Describe(Fields& fields) override;

    void SetDialogue(EventLine* line, const DialogueMessage* msg);
    bool HasChoices() const;
    void SkipTextAnim();
    bool IsTextAnimCompleted() const { return text_anim_completed; }
    /// Finishes the typing, or else closes the message.
    void OnClickOk();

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
};

}  // namespace Marrowvale
