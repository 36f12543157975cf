#pragma once

#include "core/data/attribute_type.h"
#include "events/event_target.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class CustomEffect;
class Definition;
class Template;

/// What a story can do; docs/content/events.md explains each.
enum class NarrativeEffectType {
    None = 0,
    Show = 10,
    Hide = 11,
    Spawn = 14,
    Create = 15,
    Destroy = 16,
    GainItem = 20,
    PayItemGroup = 22,
    GainTech = 24,
    PayItem = 25,
    AddColonistAttribute = 30,
    SetColonistAttribute = 32,
    AddGlobalAttribute = 34,
    SetGlobalAttribute = 36,
    CharacterOrder = 40,
    CharacterMoveTo = 42,
    StartEvent = 50,
    StartEventIfMet = 51,
    StartRandomEvent = 52,
    StartQuest = 60,
    CancelQuest = 61,
    CompleteQuest = 62,
    FailQuest = 63,
    QuestProgress = 67,
    SelectRandomTarget = 70,
    SelectRandomValue = 72,
    PlaySFX = 80,
    PlayMusic = 82,
    StopMusic = 84,
    SetCustomTarget = 90,
    SetCustomInt = 91,
    SetCustomFloat = 92,
    SetCustomString = 93,
    Wait = 95,
    CustomEffect = 97,
    CallFunction = 99,
};

enum class NarrativeEffectOperator { Add = 0, Set = 1 };

/// One change to the game, made when the event or line on its object starts. Where something that it needs
/// is missing, it does nothing.
class EventEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void Trigger();
    /// In seconds.
    float GetWaitTime() const { return type == NarrativeEffectType::Wait ? value_float : 0; }

    NarrativeEffectType type = NarrativeEffectType::None;
    std::string target_id;  // of a custom value, named target or progress counter
    NarrativeEffectOperator oper = NarrativeEffectOperator::Add;
    Ref<SceneObject> value_object;       // an event or a group of events
    Template* value_template = nullptr;  // what is spawned
    Definition* value_data = nullptr;
    GroupData* value_group = nullptr;
    AudioClip* value_audio = nullptr;
    CustomEffect* value_custom = nullptr;
    AttributeType value_attr = AttributeType::None;
    EventTarget value_target;
    EventTarget value_target2;  // what the first acts on, or goes to
    int value_int = 1;
    float value_float = 1;
    std::string value_string;
    Signal<> callfunc_evt;

private:
    void OnStart() override;

    void DescribeData(Fields& fields);

    void SetShown(bool shown) const;
    void MakeObjects() const;
    void DestroyObjects() const;
    void ChangeStock() const;
    void GainTech() const;
    void ChangeNeeds() const;
    void ChangeColonyAttribute() const;
    void DirectCharacter() const;
    void FireEvent() const;
    void ChangeQuest() const;
    void NameTarget() const;
    void ChangeCustomValue() const;
};

}  // namespace Marrowvale
