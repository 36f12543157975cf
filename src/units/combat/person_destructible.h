#pragma once

#include "units/combat/destructible.h"

namespace Marrowvale {

class Needs;

/// The hit points of a colonist or a soldier, which are its need for health. Its armour grows with its
/// bonuses.
class PersonDestructible : public Destructible {
public:
    int GetHP() const override;
    void SetHP(int value) override;
    int GetMaxHP() const override;
    int GetArmor() const override;

protected:
    PersonDestructible() = default;

private:
    void OnCreate() override;
    bool IsHPKeptElsewhere() const override { return needs != nullptr; }

    Ref<Character> character;
    Ref<Needs> needs;
};

class ColonistDestructible final : public PersonDestructible {};

}  // namespace Marrowvale
