#pragma once

#include "interface/battle/ui_list.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

struct DamageReport;

/// Who killed whom, on the colour of the side that lost the man.
class KillMessagesUI final : public UIList, public Singleton<KillMessagesUI> {
public:
    void Describe(Fields& fields) override;

    void A_AllyBeKilled(const std::string& message) { SetNewUI(message, allyBeKilledBackground); }
    void A_EnemyBeKilled(const std::string& message) { SetNewUI(message, enemyBeKilledBackground); }

    Signal<std::string> OnAllyBeKilled;
    Signal<std::string> OnEnemyBeKilled;
    Sprite* allyBeKilledBackground = nullptr;
    Sprite* enemyBeKilledBackground = nullptr;

private:
    void OnCreate() override;

    void Report(const DamageReport& wound);
};

/// The hits and kills of the avatar and of his mount.
class PlayerKillDmageUI final : public UIList, public Singleton<PlayerKillDmageUI> {
public:
    void Describe(Fields& fields) override;

    void A_PlayerKill(const std::string& message) { SetNewUI(message, nullptr); }
    void A_PlayerDmage(const std::string& message) { SetNewUI(message, nullptr); }

    Signal<std::string> OnPlayerKill;
    Signal<std::string> OnPlayerDamage;

private:
    void OnCreate() override;

    void Report(const DamageReport& wound);
};

/// The avatar's orders, his wounds, and the speed behind each blow that he deals or takes.
class LeftBottomMessages final : public UIList, public Singleton<LeftBottomMessages> {
public:
    void Describe(Fields& fields) override;

    void A_LeftBottomMessage(const std::string& message) { SetNewUI(message, nullptr); }
    void SpeedDifferenceUI(float speed, int fontSize, Color color);

    Signal<std::string> OnSetLeftBottomMessage;

private:
    void OnCreate() override;

    void Report(const DamageReport& wound);
};

}  // namespace Marrowvale
