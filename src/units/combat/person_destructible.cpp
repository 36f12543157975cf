/*
 * Routes a person's hit points through the Health attribute of its Needs, and uses the plain
 * Destructible values when that component is absent.
 */
#include "units/combat/person_destructible.h"

#include "units/character/character.h"
#include "units/colonists/needs.h"

namespace Marrowvale {

void PersonDestructible::OnCreate() {
    Destructible::OnCreate();
    character = GetComponent<Character>();
    needs = GetComponent<Needs>();
}

int PersonDestructible::GetHP() const {
    return needs ? TruncateToInt(needs->GetAttributeValue(AttributeType::Health)) : hp;
}

void PersonDestructible::SetHP(int value) {
    if (needs) needs->SetAttribute(AttributeType::Health, static_cast<float>(value));
    Destructible::SetHP(value);
}

int PersonDestructible::GetMaxHP() const {
    return needs ? TruncateToInt(needs->GetAttributeMax(AttributeType::Health)) : Destructible::GetMaxHP();
}

int PersonDestructible::GetArmor() const {
    if (!character) return armor;
    // The two parts are rounded separately before they are added: armor 5 with a multiplier of
    // 1.25 and a flat bonus of 1.4 gives 6 + 1 = 7, not 8.
    return RoundToInt(static_cast<float>(armor) * character->GetBonusMult(BonusType::ArmorPercent)) +
           RoundToInt(character->GetBonusValue(BonusType::ArmorValue));
}

}  // namespace Marrowvale
