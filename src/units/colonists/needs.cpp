/*
 * Holds the rules for needs and experience that a person's attributes build on. Values and
 * experience live in the person's saved record, while the speed and gathering factors are worked
 * out anew from whichever needs are empty. Levels are not stored: they follow from the experience
 * each time they are asked for. Health links the two sides, as its value sets the body's hit
 * points and a death sets it to 0.
 */
#include "units/colonists/needs.h"

#include "core/data/attribute_data.h"
#include "core/data/group_data.h"
#include "core/data/level_data.h"
#include "core/data/unit_data.h"
#include "core/save/save_records.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/colonists/person.h"
#include "units/combat/destructible.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr float kEmpty = 0.01f;  // a need below this is used up

}  // namespace

void Needs::Describe(Fields& fields) {
    AttributeSet::Describe(fields);
    fields.Check(!fields.IsReading() || GetAttribute(AttributeType::Health), "attributes",
                 "a need of the type Health among them");
    fields("levels", levels);
    fields("auto_eat", auto_eat);
    fields("food_group", food_group);
}

void Needs::OnCreate() {
    // The person and the character are used unchecked later on; only the destructible may be
    // absent.
    person = GetComponent<Person>();
    character = GetComponent<Character>();
    destruct = GetComponent<Destructible>();
}

void Needs::OnStart() {
    AttributeSet::OnStart();
    SavePersonData& record = person->SData();
    const UnitData* kind = person->GetUnitData();
    for (const LevelData* track : levels) {
        const int level = kind ? kind->GetStartingLevel(track->id) : 1;
        // Experience from a save is kept. Otherwise the track starts with what its level requires:
        // if level 3 needs 200, a new person gets 200.
        if (!record.HasXP(track->id))
            record.SetXP(track->id, static_cast<float>(track->GetRequiredXP(level)));
    }
    if (destruct)
        destruct->onDeath.Connect(this, [this] { Store().SetAttributeValue(AttributeType::Health, 0); });
}

AttributeStore& Needs::Store() const {
    return person->SData();
}

bool Needs::IsFrozen() const {
    return character->IsDead();
}

void Needs::ApplyDepletion(AttributeStore& values, float hours) {
    // Rebuilt from 1 on each call, so a factor ends as soon as its need is no longer empty.
    move_speed_mult = 1;
    gather_mult = 1;
    depleting = false;
    LookupHint place;
    for (const AttributeData* need : attributes) {
        const float value = values.attributes.Get(need->type, place);
        ++place.index;
        if (value >= kEmpty) continue;
        // Factors multiply: two empty needs with 0.5 and 0.8 leave 0.4 of the speed.
        move_speed_mult *= need->deplete_move_mult;
        gather_mult *= need->deplete_gather_mult;
        // The loss is added, so a harmful one is negative: -10 per hour over half an hour takes 5
        // health.
        AddAttribute(AttributeType::Health, hours * need->deplete_hp_loss);
        depleting = depleting || need->deplete_hp_loss < 0;
    }
}

bool Needs::IsPressing(const AttributeStore& values, AttributeType type) const {
    const AttributeData* need = GetAttribute(type);
    const float* value = need ? values.attributes.Find(type) : nullptr;
    // The threshold itself counts as low. A need without a definition or a stored value never
    // presses.
    return value && *value <= need->low_threshold && !character->IsSleeping();
}

void Needs::EatIfHungry(const AttributeStore& values, bool health_feeds) {
    if (auto_eat && IsPressing(values, AttributeType::Hunger))
        person->UseItem(Inventory::GetGlobal(), food_group, AttributeType::Hunger, health_feeds);
}

void Needs::ApplyHealth(float health) {
    // Hit points are rounded, but death goes by the exact value: at 0.4 health they show 0 and the
    // character lives on.
    if (destruct) destruct->hp = RoundToInt(health);
    // The dead come back for the first frame of each load, and must not die, and drop their loot, again.
    if (health < kEmpty && !Object().IsBeingDestroyed()) character->Kill();
}

bool Needs::HasXP(std::string_view id) const {
    return person->SData().HasXP(id);
}

int Needs::GetXP(std::string_view id) const {
    return person->SData().GetXPI(id);
}

int Needs::GetLevel(std::string_view id) const {
    return LevelData::GetLevel(id, GetXP(id));
}

void Needs::SetXP(std::string_view id, float xp) {
    // Changes only tracks the record already has, which is why OnStart writes the first experience
    // to the record directly.
    if (HasXP(id)) person->SData().SetXP(id, xp);
}

void Needs::AddXP(std::string_view id, float xp) {
    person->SData().AddXP(id, xp);
}

void Needs::AddXP(BonusType type, float xp, const Interactable* target, const CraftData* itarget) {
    for (const LevelData* track : levels) {
        // Every track that matches gets the full amount; it is not shared out.
        if (BonusCounts(*track, type, target, itarget)) AddXP(track->id, xp);
    }
}

float Needs::GetLevelBonus(BonusType type, const Interactable* target, const CraftData* itarget) const {
    for (const LevelData* track : levels) {
        // Only the first matching track gives its bonus, so the order of the levels decides
        // between several.
        if (BonusCounts(*track, type, target, itarget))
            return track->GetBonusValue(track->GetLevel(GetXP(track->id)));
    }
    return 0;
}

}  // namespace Marrowvale
