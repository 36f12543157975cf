#pragma once

#include "army/command/team.h"

namespace Marrowvale {

class AIState;
class BannerIcon;
class Brain;
class Creature;
class DefaultDivisionAIStates;
class WeaponManager;

/// A creature's place in the chain of command: its team, its division and whether it leads. The avatar's
/// agent is also the one through which the player gives orders.
class SoldierAgent : public Component {
public:
    /// The enabled, living agents that are no mounts.
    static inline std::vector<SoldierAgent*> SoldierAgents;
    /// By division id, from the first agent that brings them.
    static inline std::vector<AIState*> DivisionAIStates;
    /// The confirmation of each order of the player's, for the battle's message list.
    static inline Signal<std::string> onCommandText;

    static bool AreEnemies(const SceneObject* first, const SceneObject* second);

    void Describe(Fields& fields) override;

    Team* GetTeam() const { return team; }
    TeamEnum GetTeamEnum() const { return static_cast<TeamEnum>(team->TeamID); }
    void SetTeam(Team* value);
    void SetTeam(Team* value, int division_id);
    /// Applies the team: its lists, its layer, its dye and the banner.
    void SetTeam();
    Division& GetDivision() const { return team->Divisions[static_cast<std::size_t>(division)]; }
    int DivisionId() const { return division; }
    Divisions DivisionEnum() const { return static_cast<Divisions>(division); }
    void SetDivision(int value);
    bool IsInFormation() const { return GetDivision().formation.IsFormed(); }

    bool IsAlive() const { return isAlive; }
    void SetAlive(bool value);
    void SetDeath() { SetAlive(false); }
    bool IsLeader() const { return isLeader; }
    void SetLeader(bool value);
    bool IsListening() const { return isListening; }
    void SetListening(bool value);
    bool IsPlayer() const;
    bool IsSoldierEnemy(const SoldierAgent* other) const;
    std::string Name() const;

    void OnCommandChanged(Commands command);
    /// Turns the way that its formation faces.
    void AgentRotate(Vector3 position);
    /// Forgets its target and the enemies that it knew of.
    void ClearAIValues();

    // Its weapons and its mount decide its division.
    void CheckSetDivisionsWeapon();
    void CheckSetCavalryHorseArcher();
    void CheckSetInfantryArcher();
    bool CheckHasRangedWeaponAndAmmo() const;
    bool CheckIsRiding() const;

    // Orders, to the listening divisions of its team. All but the first are confirmed by a text.
    void SetCommand(Commands command) { team->SetCommand(command); }
    void SetCommand(int commandValue);
    void SetSingleDivisionListening(int division_id);
    void SetAllDivisionsListening();
    void SetFormation(FormationType formationType);
    void SetFormation(int formationTypeValue);
    void SpreadOutOrClose(bool spread);
    void SetCommandUI(const std::string& text) { onCommandText.Emit(text); }
    /// Call ahead of `GotToPoint`: where to go, and which way to face there.
    void PointAt(Vector3 point, Vector3 facing);
    /// Call ahead of `AttackFocusedEnemy`. Without an enemy each division takes the nearest.
    void FocusOn(SoldierAgent* enemy);

    bool isHumanoid = true;  // false for a mount
    Ref<Brain> brain;
    Ref<Creature> animal;
    Ref<WeaponManager> weaponManager;
    Ref<BannerIcon> bannerIcon;
    int morale = 100;
    AIState* DefaultAIState = nullptr;  // played when a command arrives
    DefaultDivisionAIStates* defaultAIStates = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Listen();
    void StopListening();
    void LeaveRanks();
    /// Shows `text` after "Everyone" or after the name of each listening division.
    void Confirm(std::string_view separator, std::string_view text);

    Team* team = &Teams::Default;
    int division = 0;
    bool isInitialized = false;
    bool isAlive = true;
    bool isLeader = false;
    bool leads_by_birth = false;  // takes the lead back whenever it is enabled
    bool isListening = true;
};

}  // namespace Marrowvale
