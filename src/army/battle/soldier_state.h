#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class ItemData;

/// Takes a fallen soldier off the battle's lists and out of the expedition, and later clears his body away.
class SoldierState final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnDeathState();
    bool IsDeath() const { return dead; }

    ItemData* soliderInfo = nullptr;  // what the expedition counts him as; null for anyone else
    float waitToDestroy = 5;

private:
    void OnEnable() override { dead = false; }

    bool dead = false;
};

/// Whether the avatar has fallen.
class PlayerState final : public Component, public Singleton<PlayerState> {
public:
    void Describe(Fields& fields) override;

    void PlayerDead() { isDead = true; }
    void PlayerReborn() { isDead = false; }
    bool IsPlayerDead() const { return isDead; }

    bool isDead = false;
};

}  // namespace Marrowvale
