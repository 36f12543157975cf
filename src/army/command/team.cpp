/*
 * Holds the four standing teams, with their leaders, soldiers and divisions, and answers who is
 * whose enemy. Agents enter and leave through AddSoldier and RemoveSoldier, which also drop the
 * cached positions. Commands pass from a team to its divisions. The teams are static and reused:
 * Disband empties one and builds its divisions afresh, at construction and again through
 * DisbandAll.
 */
#include "army/command/team.h"

#include "army/command/soldier_agent.h"
#include "platform/base/enum_names.h"
#include "platform/base/reset.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr int kOwnLayer = 10;
constexpr int kOwnMountLayer = 11;
constexpr int kAnimalLayer = 20;
constexpr int kEnemyLayer = 23;
constexpr int kEnemyMountLayer = 24;

const ResetHook reset(&Teams::DisbandAll);

bool Lists(const std::vector<Team*>& teams, const Team* team) {
    return std::ranges::find(teams, team) != teams.end();
}

// Draws at random, possibly the same one twice, until one is accepted. `times` is where the count
// starts, not its limit: with 5 candidates, 0 allows five draws and 2 allows three. Null if no
// draw is accepted, which can happen even if a fitting candidate exists.
template <class T, class Accept>
T* DrawAccepted(const std::vector<T*>& candidates, int times, Accept accept) {
    for (; times < static_cast<int>(candidates.size()); ++times) {
        T* drawn = Random::Shared().Pick(candidates);
        if (accept(*drawn)) return drawn;
    }
    return nullptr;
}

}  // namespace

Team Teams::Default(TeamEnum::Default, kAnimalLayer, kAnimalLayer, Color::Hex(0xC9B48A));
// The teams name one another before all of them are constructed. That works because the
// constructor stores the pointers without following them.
Team Teams::Team1(TeamEnum::Team1, kOwnLayer, kOwnMountLayer, Color::Hex(0x2468D2), {&Team2}, {&AllyTeam},
                  1 << kEnemyLayer);
Team Teams::Team2(TeamEnum::Team2, kEnemyLayer, kEnemyMountLayer, Color::Hex(0xCC2B22), {&Team1, &AllyTeam},
                  {}, 1 << kOwnLayer);
Team Teams::AllyTeam(TeamEnum::AllyTeam, kOwnLayer, kOwnMountLayer, Color::Hex(0x2A9D9A), {&Team2}, {&Team1},
                     1 << kEnemyLayer);

Team::Team(TeamEnum id, int layer, int mount_layer, Color dye, std::vector<Team*> enemies,
           std::vector<Team*> allies, int enemies_mask)
    : TeamID(static_cast<int>(id)),
      Name(EnumName(id)),
      TeamLayer(layer),
      MountLayer(mount_layer),
      EnemyTeams(std::move(enemies)),
      AllyTeams(std::move(allies)),
      EnemiesLayerMask(enemies_mask),
      dye(dye) {
    TeamList.push_back(this);
    // Divisions is empty until this call, and SoldierAgent::GetDivision indexes it unchecked.
    Disband();
}

Team::~Team() {
    std::erase(TeamList, this);
}

void Team::SetLeader(SoldierAgent* value) {
    // The pointer changes before the former leader is told, so he no longer finds himself in
    // Leader() and sets off no search for a successor.
    SoldierAgent* former = std::exchange(leader, value);
    if (former && former != value) former->SetLeader(false);
    if (!value) return OnLeaderNull.Emit(this);
    // Skipped when the call came from the soldier's own SetLeader, which has set the flag already.
    if (!value->IsLeader()) value->SetLeader(true);
}

void Team::SetCommand(Commands command) {
    for (Division& division : Divisions) {
        if (division.IsListening()) division.SetCommand(command);
    }
}

// Reaches the division whether or not it is listening. An id out of range is ignored.
void Team::SetCommand(int division, Commands command) {
    if (division >= 0 && division < divisionNum)
        Divisions[static_cast<std::size_t>(division)].SetCommand(command);
}

void Team::AddSoldier(SoldierAgent* soldier) {
    if (HasSoldier(soldier)) return;
    Soldiers.push_back(soldier);
    // Matches no frame, so the next call of Positions gathers them again.
    positions_frame = -1;
}

void Team::RemoveSoldier(SoldierAgent* soldier) {
    if (std::erase(Soldiers, soldier)) positions_frame = -1;
}

bool Team::HasSoldier(const SoldierAgent* soldier) const {
    return std::ranges::find(Soldiers, soldier) != Soldiers.end();
}

// Looks in this team's own list, so a hostile pair has to be entered on both sides.
bool Team::IsEnemyOf(const Team* other) const {
    return Lists(EnemyTeams, other);
}

bool Team::IsFriendOf(const Team* other) const {
    return other == this || Lists(AllyTeams, other);
}

const std::vector<Vector3>& Team::Positions() {
    // Stores the current frame and compares the one stored before. The first call in frame 120
    // gathers the positions; later calls in that frame return the same list, even if soldiers have
    // moved since.
    if (std::exchange(positions_frame, Time::Frame()) != Time::Frame()) {
        positions.clear();
        for (const SoldierAgent* soldier : Soldiers) positions.push_back(soldier->Position());
    }
    return positions;
}

void Team::Disband() {
    leader = nullptr;
    Soldiers.clear();
    positions_frame = -1;
    IsAllListening = true;
    post.reset();
    Divisions.clear();
    // The old divisions are destroyed here, so no reference to one may be kept across a Disband.
    for (int id = 0; id < divisionNum; ++id) Divisions.emplace_back(this, id);
}

Team& Teams::Of(TeamEnum id) {
    switch (id) {
        case TeamEnum::Team1: return Team1;
        case TeamEnum::Team2: return Team2;
        case TeamEnum::AllyTeam: return AllyTeam;
        default: return Default;
    }
}

std::optional<Vector3> Teams::FieldMiddle() {
    if (!Team1.post || !Team2.post) return std::nullopt;
    // Posts at (0, 0, 0) and (40, 0, 60) give (20, 0, 30). Without both posts there is no middle.
    return ((*Team1.post + *Team2.post) / 2).Flat();
}

void Teams::DisbandAll() {
    // Agents keep their team pointers, which stay valid because the teams themselves are not
    // destroyed.
    for (Team* team : Team::TeamList) team->Disband();
    Team::PlayerTeam = nullptr;
    SoldierAgent::DivisionAIStates.clear();
}

SoldierAgent* Teams::GetRandomAliveSoldier(const Team* team, int times) {
    if (!team) return nullptr;
    return DrawAccepted(team->Soldiers, times, [](const SoldierAgent& soldier) { return soldier.IsAlive(); });
}

Team* Teams::GetRandomValidTeam(const std::vector<Team*>& teams, int times) {
    return DrawAccepted(teams, times, [](const Team& team) { return !team.Soldiers.empty(); });
}

bool Teams::IsLayerInMask(int mask, int layer) {
    return LayerMask{mask}.Has(static_cast<Layer>(layer));
}

}  // namespace Marrowvale
