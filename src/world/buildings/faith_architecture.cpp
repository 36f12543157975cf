/*
 * Changes a list of needs for all colonists at once, at a rate that depends on the number of
 * constructions and on recent player input. OnStart may first swap the needs for those of the
 * current game mode, and OnUpdate then applies them each frame unless the game is paused or the
 * building is still being placed.
 */
#include "world/buildings/faith_architecture.h"

#include "core/data/attribute_data.h"
#include "core/game/pattern_manager.h"
#include "core/game/the_game.h"
#include "core/save/save_records.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/colonists/colonist.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"

namespace Marrowvale {

namespace {

constexpr float kIdleCost = -20;
constexpr float kRateDivisor = 10;

float HourlyRate(const AttributeData& need) {
    // The threshold is a floor that replaces the whole sum: a rate of -8 with a threshold of -5
    // gives -5, whatever the number of constructions.
    if (need.value_per_hour < need.value_per_hour_threshold) return need.value_per_hour_threshold;
    return need.value_per_hour +
           need.value_per_hour_extra_factory * static_cast<float>(Construction::GetAll().size());
}

}  // namespace

void FaithArchitecture::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attributes", attributes);
    fields.Check(std::ranges::count(attributes, nullptr) == 0, "attributes", "a list of attributes");
    fields("stop_timer", stop_timer);
    fields.Check(stop_timer >= 0, "stop_timer", "a time of 0 or more");
}

void FaithArchitecture::OnStart() {
    buildable = Object().GetComponentInParents<Buildable>();
    const PatternManager* mode = PatternManager::Get();
    if (!mode) return;
    // A reference to the list's own slot, so that the swap lasts. A need whose type the mode lacks
    // keeps its own data.
    for (AttributeData*& need : attributes) {
        const auto same_type = [need](const AttributeData& scaled) { return scaled.type == need->type; };
        if (AttributeData* scaled = FindFirst(mode->attributes, same_type)) need = scaled;
    }
}

void FaithArchitecture::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused() || (buildable && buildable->IsBuilding())) return;
    for (const AttributeData* need : attributes) {
        // The idle cost can turn the gain into a loss: a rate of 7 gives 0.7 points an hour, but
        // -1.3 once 20 is taken off.
        const float gain = game.GetFrameHours() * (HourlyRate(*need) + MouseStopCost()) / kRateDivisor;
        for (const Colonist* colonist : Colonist::GetAll())
            colonist->SData().AddAttributeValue(need->type, gain, need->max_value);
    }
}

float FaithArchitecture::MouseStopCost() {
    stop_timer = Input::WasAnyPressed() || Input::IsAnyHeld() ? kIdleSeconds : stop_timer - Time::Delta();
    return stop_timer < 0 ? kIdleCost : 0;
}

}  // namespace Marrowvale
