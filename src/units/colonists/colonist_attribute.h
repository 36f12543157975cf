#pragma once

#include <optional>

#include "platform/base/signal.h"
#include "units/colonists/needs.h"

namespace Marrowvale {

class ActionBasic;
class ColonistData;

/// A colonist's needs and skills. The needs follow the game mode and the size of the colony, and a colonist
/// who is hungry, ill or unhappy eats or rests without being told.
class ColonistAttribute : public Needs {
public:
    void Describe(Fields& fields) override;

    bool auto_sleep = true;
    ActionBasic* autoSleep = nullptr;  // when health is low
    bool auto_happy = true;
    ActionBasic* autoHappySleep = nullptr;  // when happiness is low
    /// Each time that health sinks to half of its low threshold.
    Signal<ColonistData*> OnColonistDying;

private:
    static constexpr float kUnattendedAfter = 300;  // seconds

    void OnStart() override;
    void OnUpdate() override;

    float TakeUnattendedDrain();
    void MoveNeeds(AttributeStore& values, float hours);
    void LookAfterItself(const AttributeStore& values);
    void AutoDoAction(ActionBasic* action);
    void WarnIfDying(float health);

    float stop_timer = kUnattendedAfter;
    std::optional<float> previous_hp;
};

}  // namespace Marrowvale
