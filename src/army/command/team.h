#pragma once

#include <deque>
#include <optional>

#include "army/command/division.h"
#include "platform/math/color.h"

namespace Marrowvale {

/// One side of a battle.
class Team {
public:
    static constexpr int divisionNum = 9;

    /// That of the avatar; null until there is one.
    static inline Team* PlayerTeam = nullptr;
    static inline std::vector<Team*> TeamList;

    Team(TeamEnum id, int layer, int mount_layer, Color dye, std::vector<Team*> enemies = {},
         std::vector<Team*> allies = {}, int enemies_mask = 0);
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;
    ~Team();

    SoldierAgent* Leader() const { return leader; }
    void SetLeader(SoldierAgent* value);
    void OnTeamLeaderDead() { SetLeader(nullptr); }

    /// To every division that listens.
    void SetCommand(Commands command);
    void SetCommand(int division, Commands command);
    void AddSoldier(SoldierAgent* soldier);
    void RemoveSoldier(SoldierAgent* soldier);
    bool HasSoldier(const SoldierAgent* soldier) const;
    bool IsEnemyOf(const Team* other) const;
    bool IsFriendOf(const Team* other) const;

    /// Where each of `Soldiers` stood when this was first asked in the frame: searches read these rather than
    /// visit every soldier.
    const std::vector<Vector3>& Positions();
    /// Forgets soldiers, leader and orders. References to its divisions end here.
    void Disband();

    int TeamID;
    std::string Name;
    int TeamLayer;
    int MountLayer;
    std::vector<Team*> EnemyTeams;
    std::vector<Team*> AllyTeams;
    int EnemiesLayerMask;
    std::deque<Division> Divisions;  // by id
    Signal<Team*> OnLeaderNull;
    int morale = 100;
    bool IsAllListening = true;
    std::vector<SoldierAgent*> Soldiers;  // the living, without mounts
    Color dye;
    std::optional<Vector3> post;  // where the battle drew it up, if it did

private:
    Ref<SoldierAgent> leader;
    std::vector<Vector3> positions;
    std::int64_t positions_frame = -1;
};

/// The four teams. They last for the whole run, but are disbanded whenever a battle's scene goes.
struct Teams {
    static Team Default;  // creatures without a side
    static Team Team1;    // the player's
    static Team Team2;    // the opponents
    static Team AllyTeam;

    static Team& Of(TeamEnum id);
    static void DisbandAll();
    /// Halfway between where the battle drew up the player's side and his opponents; none outside a battle.
    static std::optional<Vector3> FieldMiddle();

    /// Draws until one will do, counting the draws from `times` up to the number of candidates.
    static SoldierAgent* GetRandomAliveSoldier(const Team* team, int times);
    static Team* GetRandomValidTeam(const std::vector<Team*>& teams, int times);
    static bool IsLayerInMask(int mask, int layer);
};

}  // namespace Marrowvale
