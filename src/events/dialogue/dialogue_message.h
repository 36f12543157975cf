#pragma once

#include "platform/base/language.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class EventCondition;
class EventTrigger;
class Sprite;

/// What is said in one line of an event, and by whom.
class DialogueMessage : public Component {
public:
    void Describe(Fields& fields) override;

    // With their codes replaced, see `EventTool`.
    std::string GetTitle() const;
    std::string GetText() const;

    LocalText title;
    Sprite* icon = nullptr;
    LocalText text;
    AudioClip* audio_clip = nullptr;
    float pause = 0;  // the seconds that the line lasts after the message is closed

    Signal<> onStart;
    Signal<> onEnd;
};

/// One answer to the message on its object.
class DialogueChoice : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text.Get(); }

    LocalText text;
    Ref<EventTrigger> go_to;  // it can be chosen only while this event's conditions hold
    int choice_index = 0;
    Signal<int> onSelect;
    std::vector<Ref<EventCondition>> conditions;  // those of its line

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
