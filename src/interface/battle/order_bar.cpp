/*
 * Passes the player's orders to the avatar's agent, called the commander here, and shows the state
 * of his team. The buttons only give orders; `OnLateUpdate` reads the highlights and head counts
 * back from the team in each late update, so they also follow changes made elsewhere.
 * `SoldiersStatsUI` is separate and compares the sizes of the two sides whenever `UpdateStatUI` is
 * called.
 */
#include "interface/battle/order_bar.h"

#include "army/avatar/avatar_controller.h"
#include "army/battle/battle_manager.h"
#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "platform/resource/fields.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

constexpr float kPointingRange = 45;
constexpr float kSpottingRange = 120;
constexpr float kMarkerTime = 2.5f;

int HeadCount(const Division& division) {
    // The player is left out, so a division that holds only him counts as empty.
    return static_cast<int>(std::ranges::count_if(
        division.Soldiers, [](const SoldierAgent* soldier) { return !soldier->IsPlayer(); }));
}

/// Lights the one of `highlights` that `value_of` gives for every listening division with men in it, or for
/// every listening division while none has men: an order to an empty division still shows what it was.
template <class ValueOf>
void LightShared(const std::vector<Ref<SceneObject>>& highlights, const Team& team, ValueOf value_of) {
    const auto listening = [&](bool manned) {
        // One bit for each value in use: commands 2 and 2 give binary 100, while 1 and 3 give
        // 1010. The values must therefore be smaller than the number of bits in an unsigned.
        unsigned seen = 0;
        for (const Division& division : team.Divisions) {
            if (division.IsListening() && (!manned || HeadCount(division) > 0))
                seen |= 1U << static_cast<unsigned>(value_of(division));
        }
        return seen;
    };
    // Zero means that no listening division has men, and only then do the empty ones count.
    const unsigned manned = listening(true);
    const unsigned seen = manned ? manned : listening(false);
    // Equality holds only if a single bit is set, so divisions that differ light nothing, and
    // neither does a team in which nobody listens.
    for (std::size_t value = 0; value < highlights.size(); ++value)
        highlights[value]->SetActive(seen == 1U << value);
}

}  // namespace

void OrderBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("everyone", everyone);
    fields("divisions", divisions);
    fields("commands", commands);
    fields("formations", formations);
    fields("head_counts", head_counts);
    fields("marker", marker);
    fields.Operation("CallEveryone", this, &OrderBar::CallEveryone);
    fields.Operation("CallDivision", this, &OrderBar::CallDivision);
    fields.Operation("Command", this, &OrderBar::Command);
    fields.Operation("Form", this, &OrderBar::Form);
    fields.Operation("Spread", this, &OrderBar::Spread);
}

void OrderBar::CallEveryone() {
    Commander().SetAllDivisionsListening();
}

void OrderBar::CallDivision(int division) {
    Commander().SetSingleDivisionListening(division);
}

void OrderBar::Command(int command) {
    const AvatarController& avatar = *AvatarController::Get();
    // The point or the enemy is handed over first and the command goes out last, so the target is
    // already set when `SetCommand` runs.
    if (static_cast<Commands>(command) == Commands::GotToPoint) {
        Vector3 point = avatar.SightedPoint(kPointingRange);
        if (const Terrain* land = Terrain::Get()) point = land->OnGround(point);
        // The second argument is the way from the avatar to the point, taken after the point has
        // been put on the ground.
        Commander().PointAt(point, point - avatar.Position());
        // An earlier marker routine would otherwise hide the new marker too soon. With orders at 0
        // and 2 seconds, the first would switch it off at 2.5 instead of 4.5.
        marking.Stop();
        if (marker) marking = StartRoutine(Mark(point));
    } else if (static_cast<Commands>(command) == Commands::AttackFocusedEnemy) {
        const Creature* mark = avatar.FindMark(kSpottingRange);
        // With no enemy in range the focus is cleared, and the command still goes out.
        Commander().FocusOn(mark ? mark->agent : nullptr);
    }
    Commander().SetCommand(command);
}

void OrderBar::Form(int formation) {
    Commander().SetFormation(formation);
}

void OrderBar::Spread(bool apart) {
    Commander().SpreadOutOrClose(apart);
}

void OrderBar::OnLateUpdate() {
    // Everything below reaches the team through the commander, so this check has to come first.
    if (!AvatarController::Get() || !Commander().IsAlive()) return Object().SetActive(false);
    const Team& team = *Commander().GetTeam();
    everyone->SetActive(team.IsAllListening);
    // While everyone listens only `everyone` is lit, not each division as well. The list may not
    // be longer than the team's divisions, as the position is the index.
    for (std::size_t id = 0; id < divisions.size(); ++id)
        divisions[id]->SetActive(!team.IsAllListening && team.Divisions[id].IsListening());
    for (std::size_t id = 0; id < head_counts.size(); ++id)
        head_counts[id]->SetNumber(HeadCount(team.Divisions[id]));
    LightShared(commands, team, [](const Division& division) { return division.Command(); });
    LightShared(formations, team, [](const Division& division) { return division.GetFormationType(); });
}

// Needs an avatar to be present; it doesn't check for one.
SoldierAgent& OrderBar::Commander() {
    return *AvatarController::Get()->GetCreature().agent;
}

// The point is taken by value because the routine runs on after `Command` has returned.
Routine OrderBar::Mark(Vector3 point) {
    marker->SetPosition(point);
    marker->SetActive(true);
    co_await Wait::Seconds(kMarkerTime);
    marker->SetActive(false);
}

void SoldiersStatsUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("slider", slider);
    fields.Required("companionsText", companionsText);
    fields.Required("enemiesText", enemiesText);
    fields("soldierStats", soldierStats);
    fields.Operation("UpdateStatUI", this, &SoldiersStatsUI::UpdateStatUI);
}

void SoldiersStatsUI::UpdateStatUI() {
    const BattleManager* battle = BattleManager::Get();
    if (!battle || !soldierStats || !soldierStats->IsActive()) return;
    const auto ours = static_cast<int>(battle->Companions.size());
    const auto theirs = static_cast<int>(battle->Enemies.size());
    // 30 against 10 gives 0.75. The lower bound of 1 avoids dividing by zero when both sides are
    // empty, which gives 0.
    if (slider) slider->SetValue(static_cast<float>(ours) / static_cast<float>(std::max(ours + theirs, 1)));
    companionsText->SetNumber(ours);
    enemiesText->SetNumber(theirs);
}

void SoldiersStatsUI::OnCreate() {
    // There may be no slider among the children either, which is why `UpdateStatUI` tests for it.
    if (!slider) slider = Object().GetComponentInChildren<Slider>();
}

}  // namespace Marrowvale
