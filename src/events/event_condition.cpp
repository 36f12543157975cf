/*
 * Answers one configured question about the game with yes or no. IsMet settles stored custom
 * values itself, then offers the question to Count, Measure and Fact in turn; each gives an empty
 * optional for a type it does not handle, so the first real answer decides. Numbers are compared
 * with value_int or value_float, while facts are matched with oper2. Many types share the one data
 * pointer, which is cast to the class that the type calls for. LeavesTrace marks questions whose
 * asking has an effect of its own, for AllHold in event_line.cpp.
 */
#include "events/event_condition.h"

#include "army/soldiers/soldier.h"
#include "core/data/construction_data.h"
#include "core/data/quest_data.h"
#include "core/game/pattern_manager.h"
#include "core/save/save_data.h"
#include "events/custom_events.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "events/value_data.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "units/creatures/enemy.h"
#include "world/areas/region.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

namespace {

using Type = NarrativeConditionType;
using Operator = NarrativeConditionOperator;

constexpr int kDaysInWeek = 7;

template <class T>
bool Compare(Operator oper, T a, T b) {
    switch (oper) {
        case Operator::Equal: return a == b;
        case Operator::NotEqual: return a != b;
        case Operator::GreaterEqual: return a >= b;
        case Operator::LessEqual: return a <= b;
        case Operator::Greater: return a > b;
        case Operator::Less: return a < b;
    }
    // Reached only by an operator value outside the enumeration, which compares as true.
    return true;
}

// An inactive object hides its whole subtree, so tagged children below it are not counted either.
// An active root with the tag, one active tagged child and one inactive tagged child give 1 + 1 +
// 0 = 2.
int CountTagged(const SceneObject& object, std::string_view tag) {
    if (!object.IsActiveSelf()) return 0;
    int count = object.tag == tag ? 1 : 0;
    for (int child = 0; child < object.ChildCount(); ++child) count += CountTagged(object.Child(child), tag);
    return count;
}

int CountTagged(std::string_view tag) {
    int count = 0;
    for (const SceneObject* root : Scene::Roots()) count += CountTagged(*root, tag);
    return count;
}

int CountEnemies() {
    const int count = static_cast<int>(Enemy::GetAll().size());
    // Each ask writes a log line, which is why LeavesTrace names CountEnemies.
    Log::Message("敌人数量：" + std::to_string(count));
    return count;
}

}  // namespace

bool EventCondition::CompareInt(Operator oper, int a, int b) {
    return Compare(oper, a, b);
}

// Equality is exact, with no tolerance, so a value built up by repeated additions can miss the
// number it seems to equal.
bool EventCondition::CompareFloat(Operator oper, float a, float b) {
    return Compare(oper, a, b);
}

bool EventCondition::CompareString(Operator oper, std::string_view a, std::string_view b) {
    // Comparing 0 with 0 tells whether the operator accepts equal values. For LessEqual it gives
    // true, so two different strings yield false == true and fail; for Less it gives false, and
    // the same pair passes.
    const bool allows_equality = Compare(oper, 0, 0);
    return (a == b) == allows_equality;
}

void EventCondition::Describe(Fields& fields) {
    Component::Describe(fields);
    // DescribeData picks the data class by this member, so it has to go through fields first.
    fields("type", type);
    fields("oper", oper);
    fields("oper2", oper2);
    fields("target_type", target_type);
    fields("target_id", target_id);
    fields("other_target_id", other_target_id);
    fields("game_pattern", game_pattern);
    fields("value_object", value_object);
    DescribeData(fields);
    fields("value_group", value_group);
    fields("value_custom", value_custom);
    fields("value_attr", value_attr);
    fields("value_int", value_int);
    fields("value_float", value_float);
    fields("value_string", value_string);
}

void EventCondition::DescribeData(Fields& fields) {
    switch (type) {
        case Type::HasItem: return DescribeValueData<ItemData>(fields, value_data);
        case Type::HasConstruction: return DescribeValueData<ConstructionData>(fields, value_data);
        case Type::HasTech: return DescribeValueData<TechData>(fields, value_data);
        case Type::ColonistAttribute: return DescribeValueData<ColonistData>(fields, value_data);
        // Quest questions end up here, as do types that use no data.
        default: return DescribeValueData<QuestData>(fields, value_data);
    }
}

void EventCondition::OnStart() {
    if (value_custom) value_custom->StartOnce();
}

// AllHold uses this to keep asking such conditions after another has failed. RandomValue is absent
// because it reads a number rolled earlier, whereas Probability draws a new one on each ask.
bool EventCondition::LeavesTrace() const {
    return type == Type::Probability || type == Type::CustomCondition || type == Type::CountEnemies ||
           type == Type::InsideRegion;
}

bool EventCondition::IsMet() const {
    const SaveEventData& story = *SaveEventData::Get();
    const bool with_other = target_type == NarrativeConditionTargetType::Target;
    switch (type) {
        // The custom types are settled here because their right side may be another stored value.
        // With Target, 5 under target_id and 3 under other_target_id, Greater passes whatever
        // value_int holds.
        case Type::CustomInt:
            return CompareInt(oper, story.GetCustomInt(target_id),
                              with_other ? story.GetCustomInt(other_target_id) : value_int);
        case Type::CustomFloat:
            return CompareFloat(oper, story.GetCustomFloat(target_id),
                                with_other ? story.GetCustomFloat(other_target_id) : value_float);
        case Type::CustomString:
            return CompareString(oper, story.GetCustomString(target_id),
                                 with_other ? story.GetCustomString(other_target_id) : value_string);
        default: break;
    }
    // Tests whether there is an answer, not whether it is nonzero: a count of 0 is still compared.
    if (const std::optional<int> count = Count()) return CompareInt(oper, *count, value_int);
    if (const std::optional<float> measure = Measure()) return CompareFloat(oper, *measure, value_float);
    const std::optional<bool> fact = Fact();
    // No answer fails the condition under IsTrue and IsFalse alike. Otherwise IsFalse flips the
    // fact: false != true passes, true != true fails.
    return fact && *fact != (oper2 == NarrativeConditionOperator2::IsFalse);
}

std::optional<int> EventCondition::Count() const {
    const Inventory* stock = Inventory::GetGlobal();
    switch (type) {
        case Type::CountSceneObjects: return CountTagged(target_id);
        case Type::CountColonists: return Colonist::CountPopulation();
        case Type::CountSoldiers: return Soldier::CountPopulation();
        case Type::CountEnemies: return CountEnemies();
        // Without a stock the count is 0 rather than empty, so a condition that asks for Equal 0
        // passes. A missing group counts the same way.
        case Type::HasItem: return stock ? stock->CountItem(dynamic_cast<ItemData*>(value_data)) : 0;
        case Type::HasItemGroup: return stock && value_group ? stock->CountItemGroup(value_group) : 0;
        case Type::HasConstruction:
            return Construction::CountConstructions(dynamic_cast<ConstructionData*>(value_data));
        case Type::HasConstructionGroup:
            return value_group ? Construction::CountConstructions(value_group) : 0;
        case Type::HasTechGroup: return value_group ? TechManager::CountTechs(value_group) : 0;
        case Type::Day: return SaveData::Get()->day;
        // Maps days to 1 through 7: day 7 gives 13 % 7 + 1 = 7 and day 8 gives 14 % 7 + 1 = 1.
        // Adding 6 instead of taking away 1 keeps day 0 from going negative; it gives 7.
        case Type::WeekDay: return (SaveData::Get()->day + kDaysInWeek - 1) % kDaysInWeek + 1;
        case Type::QuestProgress: {
            const auto* quest = dynamic_cast<QuestData*>(value_data);
            // Without a quest the question passes on through Measure and Fact, finds no answer
            // there either, and fails.
            return quest ? std::optional(quest->GetQuestProgress(target_id)) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

std::optional<float> EventCondition::Measure() const {
    switch (type) {
        case Type::ColonistAttribute: {
            const Colonist* colonist = Colonist::Get(dynamic_cast<ColonistData*>(value_data));
            const ColonistAttribute* needs = colonist ? colonist->GetAttributes() : nullptr;
            // A colonist who cannot be found measures 0, and that 0 is compared like a real value.
            return needs ? needs->GetAttributeValue(value_attr) : 0;
        }
        case Type::AverageAttribute: return ColonistManager::GetAverageAttribute(value_attr);
        case Type::DayTime: return SaveData::Get()->day_time;
        case Type::Probability: return Random::Shared().Value();
        // Reads the same store as CustomFloat, so both types see the same number under the same
        // target_id.
        case Type::RandomValue: return EventManager::GetRandomValue(target_id);
        default: return std::nullopt;
    }
}

std::optional<bool> EventCondition::Fact() const {
    switch (type) {
        case Type::None: return true;
        // A missing object makes this fact false, so IsFalse passes. EventTriggered below gives no
        // answer instead and then fails both ways.
        case Type::IsVisible: return value_object && value_object->IsActiveSelf();
        case Type::InsideRegion: {
            const Region* region = Region::Get(target_id);
            return region && value_object && region->IsInsideXZ(value_object->Position());
        }
        case Type::HasTech: {
            const auto* tech = dynamic_cast<TechData*>(value_data);
            return tech && TechManager::IsTechCompleted(tech);
        }
        case Type::EventTriggered: {
            const EventTrigger* event = EventTrigger::On(value_object);
            return event ? std::optional(event->GetTriggerCount() > 0) : std::nullopt;
        }
        case Type::GamePatternType: return PatternManager::Current() == game_pattern;
        case Type::CustomCondition: return value_custom ? std::optional(value_custom->IsMet()) : std::nullopt;
        default: return QuestFact();
    }
}

std::optional<bool> EventCondition::QuestFact() const {
    const auto* quest = dynamic_cast<QuestData*>(value_data);
    if (!quest) return std::nullopt;
    switch (type) {
        case Type::QuestStarted: return quest->IsStarted();
        case Type::QuestActive: return quest->IsActive();
        case Type::QuestCompleted: return quest->IsCompleted();
        case Type::QuestFailed: return quest->IsFailed();
        default: return std::nullopt;
    }
}

}  // namespace Marrowvale
