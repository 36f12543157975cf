#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/attribute_type.h"
#include "core/data/bonus.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AttributeData;
class Character;
class CraftData;
class Destructible;
class Interactable;
class LevelData;
class Person;
struct AttributeStore;

/// A set of attributes whose values lie in the saved game: a person's needs, or the gauges of the colony.
class AttributeSet : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null when the set has none of that type.
    AttributeData* GetAttribute(AttributeType type) const;
    /// The set defines it and a value is saved. Nothing else can be changed.
    bool HasAttribute(AttributeType type) const;
    float GetAttributeValue(AttributeType type) const;
    /// 100 without a definition.
    float GetAttributeMax(AttributeType type) const;
    // Both keep the value between 0 and its maximum.
    void AddAttribute(AttributeType type, float value);
    void SetAttribute(AttributeType type, float value);

    bool IsLow(AttributeType type) const;
    bool IsDepleted(AttributeType type) const { return GetAttributeValue(type) <= 0; }
    bool IsAnyDepleted() const;
    /// What is low, in words.
    std::string GetStatusText() const;

    std::vector<AttributeData*> attributes;

protected:
    /// Gives each attribute without a saved value its first one.
    void OnStart() override;

    virtual AttributeStore& Store() const = 0;
    virtual bool IsFrozen() const { return false; }
    virtual const std::string& LowText(const AttributeData& attribute) const;
};

/// What colonists and soldiers share of needs and skills: depletion, meals, hit points and experience.
class Needs : public AttributeSet {
public:
    void Describe(Fields& fields) override;

    // What the used-up needs leave of its pace.
    float GetSpeedMult() const { return std::max(move_speed_mult, kSlowest); }
    float GetGatherMult() const { return std::max(gather_mult, kSlowest); }
    bool IsDepletingHP() const { return depleting; }

    bool HasXP(std::string_view id) const;
    int GetXP(std::string_view id) const;
    int GetLevel(std::string_view id) const;
    // Both ignore a track that the person does not have.
    void SetXP(std::string_view id, float xp);
    void AddXP(std::string_view id, float xp);
    /// To every skill that such work trains.
    void AddXP(BonusType type, float xp, const Interactable* target = nullptr,
               const CraftData* itarget = nullptr);
    /// Of the first skill that helps with such work.
    float GetLevelBonus(BonusType type, const Interactable* target = nullptr,
                        const CraftData* itarget = nullptr) const;

    Character* GetCharacter() const { return character; }

    std::vector<LevelData*> levels;
    bool auto_eat = true;
    GroupData* food_group = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    AttributeStore& Store() const override;
    bool IsFrozen() const override;

    // The stages of a frame, for a derived class to run in this order once it has moved the needs.
    void ApplyDepletion(AttributeStore& values, float hours);
    /// Whether the need is one of its own and low, and the person is awake to do something about it.
    bool IsPressing(const AttributeStore& values, AttributeType type) const;
    /// `health_feeds`: the meal's health counts as food.
    void EatIfHungry(const AttributeStore& values, bool health_feeds);
    /// Mirrors `health` in the hit points, and dies when none is left.
    void ApplyHealth(float health);

    Ref<Person> person;
    Ref<Character> character;
    Ref<Destructible> destruct;

private:
    static constexpr float kSlowest = 0.01f;

    float move_speed_mult = 1;
    float gather_mult = 1;
    bool depleting = false;
};

}  // namespace Marrowvale
