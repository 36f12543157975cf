#pragma once

#include <string_view>
#include <vector>

#include "core/data/bonus.h"
#include "units/colonists/attribute_set.h"

namespace Marrowvale {

class Character;
class CraftData;
class Destructible;
class Interactable;
class LevelData;
class Person;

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
