/*
 * Carries out one configured change to the game. Trigger looks at the type and hands most work to
 * a helper for that family; a helper shared by several types reads the type again to tell them
 * apart, so a type added to a family must be handled in both places. Targets and managers are
 * looked up at the moment of triggering. RunEffects in event_line.cpp runs the effects one after
 * another and collects their wait time, and one of them may start another event and so end the one
 * it belongs to.
 */
#include "events/event_effect.h"

#include "core/data/attribute_data.h"
#include "core/data/quest_data.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_audio.h"
#include "events/custom_events.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "events/quest_manager.h"
#include "events/value_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

namespace {

using Type = NarrativeEffectType;

// Takes null so that callers can pass on a target that was not found without checking it first.
template <class T>
T* PartOf(const SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void Remove(SceneObject& object) {
    if (auto* selectable = object.GetComponent<Selectable>()) {
        selectable->Kill();
    } else {
        object.Destroy();
    }
}

}  // namespace

void EventEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    // Goes ahead of DescribeData, which chooses the data class by the current type.
    fields("type", type);
    fields("target_id", target_id);
    fields("oper", oper);
    fields("value_object", value_object);
    fields("value_template", value_template);
    DescribeData(fields);
    fields("value_group", value_group);
    fields("value_audio", value_audio);
    fields("value_custom", value_custom);
    fields("value_attr", value_attr);
    fields("value_target", value_target);
    fields("value_target2", value_target2);
    fields("value_int", value_int);
    fields("value_float", value_float);
    fields("value_string", value_string);
    fields("callfunc_evt", callfunc_evt);
}

// The class named for a type has to match the dynamic_cast in the helper that uses value_data; a
// mismatch leaves that helper with a null pointer.
void EventEffect::DescribeData(Fields& fields) {
    switch (type) {
        case Type::Create: return DescribeValueData<MVData>(fields, value_data);
        case Type::GainItem:
        case Type::PayItem: return DescribeValueData<ItemData>(fields, value_data);
        case Type::GainTech: return DescribeValueData<TechData>(fields, value_data);
        case Type::AddColonistAttribute:
        case Type::SetColonistAttribute: return DescribeValueData<ColonistData>(fields, value_data);
        case Type::CharacterOrder: return DescribeValueData<ActionBasic>(fields, value_data);
        default: return DescribeValueData<QuestData>(fields, value_data);
    }
}

void EventEffect::OnStart() {
    if (value_custom) value_custom->StartOnce();
}

void EventEffect::Trigger() {
    switch (type) {
        case Type::None:
        // Waiting does nothing at this point. RunEffects adds GetWaitTime to its total, and the
        // pause begins after the remaining effects have run.
        case Type::Wait: return;
        case Type::Show: return SetShown(true);
        case Type::Hide: return SetShown(false);
        case Type::Spawn:
        case Type::Create: return MakeObjects();
        case Type::Destroy: return DestroyObjects();
        case Type::GainItem:
        case Type::PayItem:
        case Type::PayItemGroup: return ChangeStock();
        case Type::GainTech: return GainTech();
        case Type::AddColonistAttribute:
        case Type::SetColonistAttribute: return ChangeNeeds();
        case Type::AddGlobalAttribute:
        case Type::SetGlobalAttribute: return ChangeColonyAttribute();
        case Type::CharacterOrder:
        case Type::CharacterMoveTo: return DirectCharacter();
        case Type::StartEvent:
        case Type::StartEventIfMet:
        case Type::StartRandomEvent: return FireEvent();
        case Type::StartQuest:
        case Type::CancelQuest:
        case Type::CompleteQuest:
        case Type::FailQuest:
        case Type::QuestProgress: return ChangeQuest();
        case Type::SelectRandomTarget:
        case Type::SetCustomTarget: return NameTarget();
        // The result is stored as a custom float under target_id, where a RandomValue condition
        // reads it; with the default value_float the range is 0 to 1.
        case Type::SelectRandomValue: return EventManager::RollRandomValue(target_id, 0, value_float);
        case Type::SetCustomInt:
        case Type::SetCustomFloat:
        case Type::SetCustomString: return ChangeCustomValue();
        case Type::PlaySFX: return TheAudio::SFX(value_string, value_audio, value_float);
        case Type::PlayMusic: return TheAudio::Music(value_string, value_audio, value_float);
        case Type::StopMusic: return TheAudio::Stop(value_string);
        case Type::CallFunction: return callfunc_evt.Emit();
        case Type::CustomEffect:
            if (value_custom) value_custom->DoEffect();
            return;
    }
}

void EventEffect::SetShown(bool shown) const {
    SceneObject* target = value_target.GetTarget();
    // An object with a UniqueID is switched through it, and SetActive serves those without. A
    // missing target gives a null uid as well and falls past both branches.
    if (auto* uid = PartOf<UniqueID>(target)) {
        shown ? uid->Show() : uid->Hide();
    } else if (target) {
        target->SetActive(shown);
    }
}

void EventEffect::MakeObjects() const {
    auto* data = dynamic_cast<MVData*>(value_data);
    const bool spawns = type == Type::Spawn;
    if ((spawns ? !value_template : !data) || !value_target.HasTarget()) return;
    // value_int is the number of objects: the default makes one, and zero or less makes none. The
    // position is asked for again on each pass.
    for (int count = 0; count < value_int; ++count) {
        SceneObject* made = spawns
                                ? &Scene::Instantiate(*value_template, value_target.GetTargetPos(false))
                                : MVObject::Create(data, value_target.GetTargetPos(value_target.target_bool));
        if (EventManager* manager = EventManager::Get()) manager->SetLastCreated(made);
    }
}

void EventEffect::DestroyObjects() const {
    // The list is used only when there is no single target.
    if (SceneObject* target = value_target.GetTarget()) return Remove(*target);
    for (SceneObject* target : value_target.GetTargetList()) Remove(*target);
}

void EventEffect::ChangeStock() const {
    Inventory* stock = Inventory::GetGlobal();
    if (!stock) return;
    if (type == Type::PayItemGroup) {
        if (value_group) stock->PayItemGroup(value_group, value_int);
    } else if (const auto* item = dynamic_cast<ItemData*>(value_data)) {
        // Paying is adding a negative amount: PayItem with value_int 3 calls AddItem with -3.
        stock->AddItem(item, type == Type::GainItem ? value_int : -value_int);
    }
}

void EventEffect::GainTech() const {
    auto* tech = dynamic_cast<TechData*>(value_data);
    if (tech && TechManager::Get()) TechManager::Get()->CompleteTech(tech);
}

void EventEffect::ChangeNeeds() const {
    std::vector<Colonist*> affected;
    // A colonist named by value_data takes precedence, and the group counts only without one. Get
    // may find nobody, which leaves one null entry for the loop to skip.
    if (const auto* kind = dynamic_cast<ColonistData*>(value_data)) {
        affected = {Colonist::Get(kind)};
    } else if (value_group) {
        affected = Colonist::GetAllGroup(value_group);
    }
    for (const Colonist* colonist : affected) {
        ColonistAttribute* needs = colonist ? colonist->GetAttributes() : nullptr;
        if (!needs) continue;
        if (type == Type::AddColonistAttribute) {
            needs->AddAttribute(value_attr, value_float);
        } else {
            needs->SetAttribute(value_attr, value_float);
        }
    }
}

void EventEffect::ChangeColonyAttribute() const {
    // The attribute's data supplies the max_value that both calls take, so an attribute without
    // data is left unchanged.
    const AttributeData* attribute = AttributeData::Get(value_attr);
    if (!attribute) return;
    if (type == Type::AddGlobalAttribute) {
        SaveData::Get()->AddAttributeValue(value_attr, value_float, attribute->max_value);
    } else {
        SaveData::Get()->SetAttributeValue(value_attr, value_float, attribute->max_value);
    }
}

void EventEffect::DirectCharacter() const {
    auto* character = PartOf<Character>(value_target.GetTarget());
    const SceneObject* goal = value_target2.GetTarget();
    // MoveTo uses only a position, yet it too needs value_target2 to resolve to an object.
    if (!character || !goal) return;
    if (type == Type::CharacterMoveTo) return character->MoveTo(value_target2.GetTargetPos(false));

    auto* action = dynamic_cast<ActionBasic*>(value_data);
    auto* interactable = goal->GetComponent<Interactable>();
    if (action && interactable) character->Order(action, interactable);
}

void EventEffect::FireEvent() const {
    const auto* group = PartOf<EventGroup>(value_object);
    EventTrigger* event = EventTrigger::On(value_object);
    // The object is read as a group here, and an event found on it directly is dropped. An empty
    // pick ends at the null check below.
    if (type == Type::StartRandomEvent) event = group ? group->GetRandom() : nullptr;
    if (!event) return;
    if (type == Type::StartEvent) {
        event->TriggerImmediately();
    } else {
        // StartEventIfMet and StartRandomEvent come here. If the conditions of the drawn event
        // fail, this effect does not draw another.
        event->TriggerIfConditionsMet();
    }
}

void EventEffect::ChangeQuest() const {
    QuestManager* quests = QuestManager::Get();
    auto* quest = dynamic_cast<QuestData*>(value_data);
    if (!quests) return;
    switch (type) {
        case Type::StartQuest: return quests->StartQuest(quest);
        case Type::CancelQuest: return quests->CancelQuest(quest);
        case Type::CompleteQuest: return quests->CompleteQuest(quest);
        case Type::FailQuest: return quests->FailQuest(quest);
        // Only QuestProgress gets here. Since oper starts as Add and value_int as 1, an effect
        // left at its defaults asks for one more step.
        default:
            return oper == NarrativeEffectOperator::Set
                       ? quests->SetQuestProgress(quest, target_id, value_int)
                       : quests->AddQuestProgress(quest, target_id, value_int);
    }
}

void EventEffect::NameTarget() const {
    EventManager* manager = EventManager::Get();
    if (!manager) return;
    if (type == Type::SetCustomTarget) {
        // EventManager ignores an empty id or a missing object, so the name keeps its earlier
        // target.
        manager->SetCustomTarget(target_id, value_target.GetTarget());
    } else if (value_group) {
        manager->SelectRandomTargets(target_id, value_group, value_int);
    }
}

void EventEffect::ChangeCustomValue() const {
    SaveEventData& story = *SaveEventData::Get();
    const bool adds = oper == NarrativeEffectOperator::Add;
    if (type == Type::SetCustomInt) {
        // With 4 stored and value_int 3, Add writes 3 + 4 = 7 and Set writes 3 + 0 = 3.
        story.SetCustomInt(target_id, value_int + (adds ? story.GetCustomInt(target_id) : 0));
    } else if (type == Type::SetCustomFloat) {
        story.SetCustomFloat(target_id, value_float + (adds ? story.GetCustomFloat(target_id) : 0));
    } else {
        // Strings are replaced under either operator.
        story.SetCustomString(target_id, value_string);
    }
}

}  // namespace Marrowvale
