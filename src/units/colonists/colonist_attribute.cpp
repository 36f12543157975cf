/*
 * Runs a colonist's needs frame by frame. At the start the game mode may replace the definitions
 * of the needs. Each update then moves the stored values, applies the cost of empty needs, gives
 * orders to eat or rest, and hands health on to the body. Health is read after those steps, so
 * that the warning and a death follow from this frame's value.
 */
#include "units/colonists/colonist_attribute.h"

#include "core/data/attribute_data.h"
#include "core/game/pattern_manager.h"
#include "core/game/the_game.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "world/construction/construction.h"

namespace Marrowvale {

namespace {

constexpr float kUnattendedDrain = -20;  // per hour, on every need
constexpr float kDyingShare = 0.5f;      // of health's low threshold

float HourlyRate(const AttributeData& need, float value, float buildings) {
    const float rate = value <= need.low_threshold ? need.value_per_hour_low : need.value_per_hour;
    return rate >= need.value_per_hour_threshold ? rate + need.value_per_hour_extra_factory * buildings
                                                 : need.value_per_hour_threshold;
}

}  // namespace

void ColonistAttribute::Describe(Fields& fields) {
    Needs::Describe(fields);
    fields("auto_sleep", auto_sleep);
    fields("autoSleep", autoSleep);
    fields("auto_happy", auto_happy);
    fields("autoHappySleep", autoHappySleep);
    fields("OnColonistDying", OnColonistDying);
}

void ColonistAttribute::OnStart() {
    if (const PatternManager* mode = PatternManager::Get()) {
        // Matched by type: a need that the mode does not list keeps its own definition, and the
        // last of several matches wins.
        for (AttributeData*& need : attributes) {
            for (AttributeData* adjusted : mode->attributes) {
                if (adjusted->type == need->type) need = adjusted;
            }
        }
    }
    // Comes after the swap, so that the base class starts from the adjusted definitions.
    Needs::OnStart();
}

void ColonistAttribute::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused() || character->IsDead()) return;
    AttributeStore& values = Store();
    const float hours = game.GetFrameHours();
    MoveNeeds(values, hours);
    ApplyDepletion(values, hours);
    LookAfterItself(values);
    const float health = values.GetAttributeValue(AttributeType::Health);
    WarnIfDying(health);
    ApplyHealth(health);
}

// A colony does not thrive with nobody at the controls.
float ColonistAttribute::TakeUnattendedDrain() {
    // Each call takes a frame off the timer, so this must run once per frame. Any input sets it
    // back to 300 seconds.
    stop_timer = Input::WasAnyPressed() || Input::IsAnyHeld() ? kUnattendedAfter : stop_timer - Time::Delta();
    return stop_timer < 0 ? kUnattendedDrain : 0;
}

void ColonistAttribute::MoveNeeds(AttributeStore& values, float hours) {
    const float drain = TakeUnattendedDrain();
    const auto buildings = static_cast<float>(Construction::GetAll().size());
    LookupHint place;  // the record lists the needs in the same order
    for (const AttributeData* need : attributes) {
        float* value = values.attributes.Find(need->type, place);
        // Moves on even when the value is missing, to keep the hint in step with the list.
        ++place.index;
        if (!value) continue;
        *value =
            Clamp(*value + hours * (HourlyRate(*need, *value, buildings) + drain), 0.0f, need->max_value);
    }
}

void ColonistAttribute::LookAfterItself(const AttributeStore& values) {
    if (character->IsWaiting() || (destruct && destruct->IsDead())) return;
    EatIfHungry(values, true);
    // IsPressing is false during sleep, so a sleeper gets no further order to rest.
    if (auto_sleep && IsPressing(values, AttributeType::Health)) AutoDoAction(autoSleep);
    if (auto_happy && IsPressing(values, AttributeType::Happiness)) AutoDoAction(autoHappySleep);
}

void ColonistAttribute::AutoDoAction(ActionBasic* action) {
    // An action that interrupted itself would add to the queue in every frame that the need stays low.
    if (!action || character->GetCurrentAction() == action) return;
    if (action->CanDoAction(*character, nullptr)) person->OrderInterupt(action, nullptr);
}

void ColonistAttribute::WarnIfDying(float health) {
    // Health can be looked up unchecked because Needs::Describe demands it on reading.
    const float brink = GetAttribute(AttributeType::Health)->low_threshold * kDyingShare;
    // Only the crossing counts. With a low threshold of 30 the brink is 15: going from 16 to 15
    // emits, going from 15 to 14 does not. On the first call health stands in for the previous
    // value, so a colonist loaded below the brink sets off nothing.
    if (previous_hp.value_or(health) > brink && health <= brink)
        OnColonistDying.Emit(GetComponent<Colonist>()->data);
    previous_hp = health;
}

}  // namespace Marrowvale
