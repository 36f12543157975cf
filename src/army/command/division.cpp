/*
 * Keeps the soldiers and the formation of one division in step. AddSolider and RemoveSolider
 * change the list, the formation and the command signal together, so that the three hold the same
 * men. SetCommand announces an order and makes room for one new destination, which SetDestination
 * takes from the first request that changes something. The laying out itself is left to the
 * formation.
 */
#include "army/command/division.h"

#include <fmt/core.h>

#include <array>

#include "army/command/soldier_agent.h"
#include "platform/base/language.h"

namespace Marrowvale {
namespace {

constexpr float kNamedSpace = 1.5f;
constexpr float kUsualSpace = 2;
// Men on foot stand shoulder to shoulder. A line twice as wide as the charge that meets it is beaten at its
// middle while its ends wait, and the wider it grows with its numbers, the further off they wait.
constexpr float kFootSpace = 1.25f;
constexpr int kFurthestStop = 4;

// As the order bar names them.
constexpr std::array kNames = {"Infantry", "Archers", "Cavalry", "Horse Archers"};
constexpr std::array kChineseNames = {"步兵", "弓箭手", "骑兵", "弓骑兵"};

std::string NameOf(int id) {
    // Ids past the named ones are counted from one: 4 gives "Class 5". A negative id turns into a
    // huge index and so takes the same way.
    const auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : "Class " + std::to_string(id + 1);
}

std::string ChineseNameOf(int id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kChineseNames.size() ? kChineseNames[index] : fmt::format("第{}队", id + 1);
}

bool IsOnFoot(int id) {
    return id == static_cast<int>(Divisions::Infantry) || id == static_cast<int>(Divisions::Archer);
}

}  // namespace

Division::Division(Team* team, int divisionID, std::string name)
    : Division(team, divisionID, std::move(name), kNamedSpace) {}

Division::Division(Team* team, int divisionID)
    : Division(team, divisionID, NameOf(divisionID), IsOnFoot(divisionID) ? kFootSpace : kUsualSpace) {}

Division::Division(Team* team, int divisionID, std::string name, float space)
    : team(team),
      ID(divisionID),
      Name(std::move(name)),
      formation(this, FormationType::Line, {}, Vector3::Forward(), space) {
    // Higher ids halt further from a target, within 1 to 4: id 0 gives 1, id 3 gives 3, id 6 gives
    // 4.
    formation.StopDistance = static_cast<float>(Clamp(divisionID, 1, kFurthestStop));
}

std::string Division::Called() const {
    // A name that differs from the one made from the id is shown as it is, in either language.
    return Name == NameOf(ID) ? Localize(Name, ChineseNameOf(ID)) : Name;
}

void Division::AddSolider(SoldierAgent* soldier) {
    if (soldier->IsPlayer() || std::ranges::find(Soldiers, soldier) != Soldiers.end()) return;
    Soldiers.push_back(soldier);
    soldier->SetListening(isListening);
    const std::vector<AIState*>& states = SoldierAgent::DivisionAIStates;
    const auto index = static_cast<std::size_t>(ID);
    // An id beyond the list falls back on the first state.
    if (!states.empty()) soldier->DefaultAIState = states[index < states.size() ? index : 0];
    OnCommandChanged.Connect(soldier, &SoldierAgent::OnCommandChanged);
    formation.AddAgent(soldier);
}

void Division::RemoveSolider(SoldierAgent* soldier) {
    if (!std::erase(Soldiers, soldier)) return;
    OnCommandChanged.Disconnect(soldier);
    formation.RemoveAgent(soldier);
}

void Division::SetCommand(Commands command) {
    currentCommand = command;
    OnCommandChanged.Emit(command);
    hasSetDestination = false;
    // These two orders keep the target. The others drop it, or the formation would go on following
    // it.
    if (command == Commands::AttackFocusedEnemy || command == Commands::FollowLeader) return;
    if (command == Commands::Charge) formation.SetType(FormationType::None);
    formation.SetTarget(nullptr);
}

void Division::SetListening(bool value) {
    if (std::exchange(isListening, value) == value) return;
    for (SoldierAgent* soldier : Soldiers) soldier->SetListening(value);
}

void Division::SetDestination(Vector3 destination, Vector3 direction) {
    if (hasSetDestination) return;
    // A request that changes nothing does not use up the one turn that each command has.
    if (!Formation::Differ(destination, formation.Destination()) &&
        !Formation::Differ(direction, formation.Direction())) {
        return;
    }
    hasSetDestination = true;
    formation.SetDestination(destination);
    if (!Formation::Differ(direction, {})) direction = formation.Direction();
    formation.SetDirection(Formation::Differ(direction, {}) ? direction : Vector3::Forward());
}

Vector3 Division::Center() const {
    if (Soldiers.empty()) return formation.Destination();
    Vector3 sum;
    for (const auto& [soldier, slot] : formation.AgentsSet) {
        sum += soldier->Position();
        // Each man votes for the destination that would put his place under his feet: standing at
        // x 12, with a slot 2 beyond the destination and no standoff, he votes for 10.
        if (formation.IsFormed()) sum -= slot + formation.Standoff() - formation.Destination();
    }
    return sum / static_cast<float>(Soldiers.size());
}

}  // namespace Marrowvale
