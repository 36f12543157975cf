/*
 * Carries out the stages of an attack on the colony and tests the game's own story condition. The
 * snapshot has to be saved before the colonists are gathered, because gathering stops their
 * actions and empties the zones. Assigning them later reads that snapshot back. The worker amounts
 * of closed zones wait meanwhile in the current save, under the UID of each zone.
 */
#include "events/custom_events.h"

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/ui/message_panel.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "world/areas/pioneer_flag.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {

namespace {

constexpr float kAnyDistance = 9999;
constexpr int kRallySpread = 2;
constexpr float kVictoryHappiness = 2;

// The stored number doubles as the mark of a closed zone. A zone that wants 3 workers stores 3 and
// drops to 0; a second call finds the number and leaves it at 3.
void CloseZones() {
    SaveData& save = *SaveData::Get();
    for (Zone* zone : Zone::GetAll()) {
        // A zone that is closed already wants nobody, which must not replace what it wanted before.
        if (!save.HasCustomInt(zone->UID()))
            save.SetCustomInt(zone->UID(), zone->GetWorkable()->GetWorkerAmount());
        zone->GetWorkable()->SetWorkerAmount(0);
        zone->Object().SetActive(false);
    }
}

void OpenZones() {
    SaveData& save = *SaveData::Get();
    for (Zone* zone : Zone::GetAll()) {
        if (!save.HasCustomInt(zone->UID())) continue;  // laid since the others were closed
        zone->GetWorkable()->SetWorkerAmount(save.GetCustomInt(zone->UID()));
        // Without this the zone would still count as closed, and the next closing would keep the
        // old amount.
        save.RemoveCustomInt(zone->UID());
        zone->Object().SetActive(true);
    }
}

void CallToFlag(const Colonist& colonist) {
    // Comes before the search for a flag, so a living colonist drops its work even when no flag is
    // in reach.
    if (!colonist.IsDead()) colonist.GetCharacter()->StopAction();
    const PioneerFlag* flag = PioneerFlag::GetNearest(colonist.Position(), kAnyDistance);
    if (!flag || !flag->GetInteractable()) return;
    // The search takes the nearest flag at almost any distance; that flag's own range then decides
    // whether the colonist answers.
    if (Distance(flag->Position(), colonist.Position()) > static_cast<float>(flag->range)) return;
    const auto shift = [] { return static_cast<float>(Random::Shared().Range(-kRallySpread, kRallySpread)); };
    colonist.GetCharacter()->OrderMoveTo(flag->Position() + Vector3{shift(), 0, shift()});
}

void Rally() {
    CloseZones();
    for (const Colonist* colonist : Colonist::GetAll()) CallToFlag(*colonist);
}

// The zones open first, so they come back even when the snapshot cannot be loaded. The colonists
// are then left as they are.
void Reassign() {
    OpenZones();
    const std::unique_ptr<SaveData> snapshot =
        SaveSystem::LoadFile(EventsCustomEffects::temp_effect_save_file);
    if (!snapshot) return;
    for (Colonist* colonist : Colonist::GetAll()) colonist->ResumeActions(*snapshot);
}

// The message spells out the 2 in both languages, so it must change together with
// `kVictoryHappiness`.
void Celebrate() {
    Colonist::CheerAll(kVictoryHappiness);
    if (MessagePanel* log = MessagePanel::Get()) {
        log->SetMessageData(Localize("Successfully defeated the enemy! Every villager is 2 happier.",
                                     "成功击败敌人，所有村民幸福值+2!"),
                            MessageType::Diplomacy);
    }
}

}  // namespace

void EventsCustomConditions::Describe(Fields& fields) {
    fields("custom_condition_type", custom_condition_type);
}

// Other types always pass. Each call draws anew, so two calls may differ. An environment value of
// 0 or less is met by any draw, and one at the threshold or above by none.
bool EventsCustomConditions::IsMet() const {
    if (custom_condition_type != CustomConditionType::EnviromentValuePositiveProbability) return true;
    return SaveData::Get()->GetCustomInt(CustomDatas::ENVIRONMENT_VALUE) <
           Random::Shared().Range(1, CustomDatas::ENVIRONMENT_DISASTER_THRESHOLD);
}

void EventsCustomEffects::Describe(Fields& fields) {
    fields("custom_effect_type", custom_effect_type);
}

void EventsCustomEffects::DoEffect() {
    switch (custom_effect_type) {
        case CustomEffectType::None: break;
        case CustomEffectType::GatherColonistsDelay:
            TheGame::Get()->Save(std::string(temp_effect_save_file));
            break;
        case CustomEffectType::GatherColonists: Rally(); break;
        case CustomEffectType::AssignColonists: Reassign(); break;
        case CustomEffectType::ColonistEnemyVictory: Celebrate(); break;
    }
}

}  // namespace Marrowvale
