#pragma once

#include <optional>

#include "core/data/attribute_type.h"
#include "core/game/game_pattern.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class CustomCondition;
class Definition;
class GroupData;

/// The questions that a story can ask; docs/content/events.md explains each.
enum class NarrativeConditionType {
    None = 0,
    IsVisible = 10,
    InsideRegion = 12,
    CountSceneObjects = 15,
    CountColonists = 16,
    CountSoldiers = 17,
    CountEnemies = 18,
    HasItem = 20,
    HasItemGroup = 21,
    HasConstruction = 22,
    HasConstructionGroup = 23,
    HasTech = 24,
    HasTechGroup = 25,
    ColonistAttribute = 30,
    AverageAttribute = 32,
    Day = 40,
    WeekDay = 41,
    DayTime = 42,
    EventTriggered = 50,
    QuestStarted = 60,
    QuestActive = 62,
    QuestCompleted = 64,
    QuestFailed = 65,
    QuestProgress = 67,
    Probability = 70,
    RandomValue = 72,
    GamePatternType = 80,
    CustomInt = 91,
    CustomFloat = 92,
    CustomString = 93,
    CustomCondition = 99,
};

enum class NarrativeConditionOperator {
    Equal = 0,
    NotEqual = 1,
    GreaterEqual = 2,
    LessEqual = 3,
    Greater = 4,
    Less = 5,
};

/// For the questions that are answered by yes or no.
enum class NarrativeConditionOperator2 { IsTrue = 0, IsFalse = 1 };

/// Whether a custom value is compared with a fixed one, or with that of `other_target_id`.
enum class NarrativeConditionTargetType { Value = 0, Target = 1 };

/// One question about the game, which guards the event, line or group on its object.
class EventCondition : public Component {
public:
    using Operator = NarrativeConditionOperator;

    static bool CompareInt(Operator oper, int a, int b);
    static bool CompareFloat(Operator oper, float a, float b);
    /// Strings have no order: an operator that allows equality asks for it, and any other for a difference.
    static bool CompareString(Operator oper, std::string_view a, std::string_view b);

    void Describe(Fields& fields) override;

    bool IsMet() const;
    /// Asking it may draw a random number or write to the log.
    bool LeavesTrace() const;

    NarrativeConditionType type = NarrativeConditionType::None;
    Operator oper = Operator::Equal;
    NarrativeConditionOperator2 oper2 = NarrativeConditionOperator2::IsTrue;
    NarrativeConditionTargetType target_type = NarrativeConditionTargetType::Value;
    std::string target_id;  // of a custom value, region, tag, progress counter or random value
    std::string other_target_id;
    GamePattern game_pattern = GamePattern::FreePattern;
    Ref<SceneObject> value_object;
    Definition* value_data = nullptr;
    GroupData* value_group = nullptr;
    CustomCondition* value_custom = nullptr;
    AttributeType value_attr = AttributeType::None;
    int value_int = 0;
    float value_float = 0;
    std::string value_string;

private:
    void OnStart() override;

    void DescribeData(Fields& fields);

    // Each answers its own family of questions. Any other gets no answer, and so does one about something
    // that is missing.
    std::optional<bool> Fact() const;
    std::optional<bool> QuestFact() const;
    std::optional<int> Count() const;
    std::optional<float> Measure() const;
};

}  // namespace Marrowvale
