/*
 * Turns damage reports into lines for three on-screen lists. Each list connects its Report to the
 * shared damage signal when it is created, and picks out what concerns it: deaths, the player's
 * hits and kills, or the blows he deals and takes. Report adds no line itself. It raises one of
 * the list's own signals, and the A_ operations are what add the text, so a message appears only
 * where a signal is connected to one. LeftBottomMessages also passes on the command texts of
 * soldiers.
 */
#include "interface/battle/battle_messages.h"

#include <fmt/core.h>

#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "platform/base/language.h"
#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {
namespace {

constexpr Color kOrderColor = {0, 1, 1, 1};
constexpr Color kHitColor = {1, 0.922f, 0.016f, 1};

bool IsPlayer(const SceneObject* object) {
    return object && object->tag == "Player";
}

/// Null unless the wound came from the hooves of a ridden mount.
const Creature* TramplingRider(const DamageReport& wound) {
    // The cast gives null for a missing dealer as well as for one that is not a mount. A mount
    // without a rider, or a rider whose object has no Creature, also ends in null.
    const auto* mount = dynamic_cast<const Mount*>(wound.dealer);
    return mount && mount->GetRider() ? mount->GetRider()->GetComponent<Creature>() : nullptr;
}

std::string KillerName(const DamageReport& wound) {
    // The rider is asked first, so a trampling is credited to him whatever attacker the report
    // names. With neither, the name is empty and the message still goes out.
    if (const Creature* rider = TramplingRider(wound)) return rider->Object().name;
    return wound.attacker ? wound.attacker->name : "";
}

const Team* TeamOf(const Creature& creature) {
    return creature.agent ? creature.agent->GetTeam() : nullptr;
}

}  // namespace

void KillMessagesUI::Describe(Fields& fields) {
    UIList::Describe(fields);
    fields("OnAllyBeKilled", OnAllyBeKilled);
    fields("OnEnemyBeKilled", OnEnemyBeKilled);
    fields("allyBeKilledBackground", allyBeKilledBackground);
    fields("enemyBeKilledBackground", enemyBeKilledBackground);
    fields.Operation("A_AllyBeKilled", this, &KillMessagesUI::A_AllyBeKilled);
    fields.Operation("A_EnemyBeKilled", this, &KillMessagesUI::A_EnemyBeKilled);
}

void KillMessagesUI::OnCreate() {
    UIList::OnCreate();
    DamageReceiver::onAnyDamage.Connect(this, &KillMessagesUI::Report);
}

void KillMessagesUI::Report(const DamageReport& wound) {
    // Wounds that do not kill are dropped here, and so are the deaths of victims whose `mount` is
    // set.
    if (!wound.killed || wound.victim->mount) return;
    const std::string text =
        fmt::format(" {} {} {} ", KillerName(wound), wound.dealer ? "<sprite=1>" : "<sprite=5>",
                    wound.victim->Object().name);
    const Team* team = TeamOf(*wound.victim);
    // The null test keeps a victim without a team from matching a PlayerTeam that is itself null.
    // Such a victim is reported on the enemy side.
    EventInvoke(team && team == Team::PlayerTeam ? OnAllyBeKilled : OnEnemyBeKilled, text);
}

void PlayerKillDmageUI::Describe(Fields& fields) {
    UIList::Describe(fields);
    fields("OnPlayerKill", OnPlayerKill);
    fields("OnPlayerDamage", OnPlayerDamage);
    fields.Operation("A_PlayerKill", this, &PlayerKillDmageUI::A_PlayerKill);
    fields.Operation("A_PlayerDmage", this, &PlayerKillDmageUI::A_PlayerDmage);
}

void PlayerKillDmageUI::OnCreate() {
    UIList::OnCreate();
    DamageReceiver::onAnyDamage.Connect(this, &PlayerKillDmageUI::Report);
}

void PlayerKillDmageUI::Report(const DamageReport& wound) {
    // Cut, not rounded: 7.9 shows as 7, and a hit below 1 as 0.
    const int amount = TruncateToInt(wound.amount);
    const std::string& victim = wound.victim->Object().name;
    // The trampling branch is tried only when the player is not the attacker, so one blow is never
    // listed twice. In this first branch a kill on the default team gives the damage line but no
    // kill line; a victim with no team gives both.
    if (IsPlayer(wound.attacker)) {
        EventInvoke(OnPlayerDamage, std::to_string(amount));
        if (wound.killed && TeamOf(*wound.victim) != &Teams::Default)
            EventInvoke(OnPlayerKill, fmt::format("  <sprite=7> {} ", victim));
    } else if (const Creature* rider = TramplingRider(wound); rider && rider->IsMainPlayer()) {
        EventInvoke(OnPlayerDamage, fmt::format("  <sprite=4> {}", amount));
        if (wound.killed) EventInvoke(OnPlayerKill, fmt::format("  <sprite=3> {} ", victim));
    }
}

void LeftBottomMessages::Describe(Fields& fields) {
    UIList::Describe(fields);
    fields("OnSetLeftBottomMessage", OnSetLeftBottomMessage);
    fields.Operation("A_LeftBottomMessage", this, &LeftBottomMessages::A_LeftBottomMessage);
}

void LeftBottomMessages::SpeedDifferenceUI(float speed, int fontSize, Color color) {
    // The format is picked by language while running, so it needs fmt::runtime and is not checked
    // at compile time. Both texts must take exactly one float; 12.34 shows as 12.3.
    EventInvoke(OnSetLeftBottomMessage,
                fmt::format(fmt::runtime(Localize("Relative velocity: {:.1f}", "相对速度：{:.1f}")), speed),
                fontSize, color);
}

void LeftBottomMessages::OnCreate() {
    UIList::OnCreate();
    DamageReceiver::onAnyDamage.Connect(this, &LeftBottomMessages::Report);
    SoldierAgent::onCommandText.Connect(this, [this](const std::string& text) {
        EventInvoke(OnSetLeftBottomMessage, text, kKeepSize, kOrderColor);
    });
}

void LeftBottomMessages::Report(const DamageReport& wound) {
    if (IsPlayer(wound.attacker)) SpeedDifferenceUI(wound.speedDifference, kKeepSize, kHitColor);
    // Not an alternative to the line above: a player who hurts himself passes both tests and gets
    // three messages, the speed in yellow, then the damage and the speed in red.
    if (!IsPlayer(&wound.victim->Object())) return;
    EventInvoke(OnSetLeftBottomMessage,
                fmt::format(fmt::runtime(Localize("Receive {} Damage!", "受到{}点伤害！")),
                            TruncateToInt(wound.amount)),
                kKeepSize, Color::Red());
    SpeedDifferenceUI(wound.speedDifference, kKeepSize, Color::Red());
}

}  // namespace Marrowvale
