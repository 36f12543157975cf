/*
 * Keeps a creature's standing in its team and division in step with its life, its weapons and its
 * mount. Enabling enters it in the lists and connects it to the signals of its parts; death or
 * disabling takes it out again through SetAlive(false). A change of team or division leaves the
 * old lists first, then stores the new value and joins the new ones, because GetDivision looks the
 * division up through both fields. The lead is held twice, as a flag here and as a pointer in the
 * team, and the two setters call one another until they agree.
 */
#include "army/command/soldier_agent.h"

#include "army/command/banner_icon.h"
#include "army/command/team_ai.h"
#include "army/creature/brain.h"
#include "army/creature/navigator.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

// Agents created and not yet destroyed, enabled or not, so that OnDestroy can tell the last one.
int agents_in_scene = 0;

/// Puts a creature's objects on `layer` and makes it the owner of their weapons, leaving out its rider.
void Claim(SceneObject& object, SceneObject& owner, std::optional<int> layer) {
    // Returning here skips the whole branch below a nested creature. The root passes although it
    // is a creature itself.
    if (&object != &owner && object.GetComponent<Creature>()) return;
    if (layer) object.layer = static_cast<Layer>(*layer);
    for (DamageDealer* dealer : object.GetComponents<DamageDealer>()) dealer->owner = &owner;
    for (SceneObject* child : object.Children()) Claim(*child, owner, layer);
}

}  // namespace

// Asks the team of the first alone. False if either object is null or has no agent.
bool SoldierAgent::AreEnemies(const SceneObject* first, const SceneObject* second) {
    const SoldierAgent* agent = first ? first->GetComponent<SoldierAgent>() : nullptr;
    return agent && second && agent->IsSoldierEnemy(second->GetComponent<SoldierAgent>());
}

void SoldierAgent::Describe(Fields& fields) {
    Component::Describe(fields);
    // The members are a pointer and an int, so they pass through enum locals. Reading stores them
    // directly without touching the lists; OnEnable does the joining.
    TeamEnum side = GetTeamEnum();
    Divisions unit = DivisionEnum();
    fields("team", side);
    fields("division", unit);
    if (fields.IsReading()) {
        team = &Teams::Of(side);
        division = static_cast<int>(unit);
    }
    fields("isHumanoid", isHumanoid);
    fields("isLeader", isLeader);
    fields("bannerIcon", bannerIcon);
    fields("morale", morale);
    fields("DefaultAIState", DefaultAIState);
    fields("defaultAIStates", defaultAIStates);
    fields.Operation("SetCommand", this, static_cast<void (SoldierAgent::*)(int)>(&SoldierAgent::SetCommand));
    fields.Operation("SetFormation", this,
                     static_cast<void (SoldierAgent::*)(int)>(&SoldierAgent::SetFormation));
    fields.Operation("SetSingleDivisionListening", this, &SoldierAgent::SetSingleDivisionListening);
    fields.Operation("SetAllDivisionsListening", this, &SoldierAgent::SetAllDivisionsListening);
    fields.Operation("SpreadOutOrClose", this, &SoldierAgent::SpreadOutOrClose);
}

void SoldierAgent::SetTeam(Team* value) {
    if (!value || value == team) return;
    // Must come before the new team is stored, since it finds the lists to leave through the old
    // one.
    LeaveRanks();
    if (team->Leader() == this) SetLeader(false);
    team = value;
    // Before enabling, the team is merely remembered, and OnEnable applies it.
    if (isInitialized) SetTeam();
}

void SoldierAgent::SetTeam(Team* value, int division_id) {
    SetTeam(value);
    SetDivision(division_id);
}

void SoldierAgent::SetTeam() {
    // Stays empty for a soldier already on the team's list and for a dead one: Claim then leaves
    // the layers as they are but still sets the owner of the weapons.
    std::optional<int> layer;
    if (!isHumanoid) {
        layer = team->MountLayer;
    } else if (isAlive) {
        if (!team->HasSoldier(this)) {
            team->AddSoldier(this);
            if (bannerIcon) bannerIcon->SetActive(team == Team::PlayerTeam);
            layer = team->TeamLayer;
            ClearAIValues();
        }
        GetDivision().AddSolider(this);
        if (bannerIcon) bannerIcon->SetListening(GetDivision().IsListening());
    }
    if (animal) animal->SetDye(team->dye);
    Claim(Object(), Object(), layer);
}

void SoldierAgent::SetDivision(int value) {
    if (value == division) return;
    GetDivision().RemoveSolider(this);
    // Clamped because GetDivision uses it as an index without a check.
    division = Clamp(value, 0, Team::divisionNum - 1);
    if (isInitialized && isHumanoid && isAlive) GetDivision().AddSolider(this);
}

// Passing true just sets the flag. Passing false also takes him off the lists, hides the banner
// and gives up the lead.
void SoldierAgent::SetAlive(bool value) {
    isAlive = value;
    if (value) return;
    // Out of the ranks first, or he might be drawn as his own successor.
    std::erase(SoldierAgents, this);
    LeaveRanks();
    if (bannerIcon) bannerIcon->SetActive(false);
    SetLeader(false);
}

// The flag is set before the team is told, which ends the mutual calls. When B takes over from A,
// the team already points to B as it calls A.SetLeader(false), so A does not report a dead leader.
void SoldierAgent::SetLeader(bool value) {
    isLeader = value;
    if (value && team->Leader() != this) team->SetLeader(this);
    if (!value && team->Leader() == this) team->OnTeamLeaderDead();
}

void SoldierAgent::SetListening(bool value) {
    isListening = value;
    if (bannerIcon) bannerIcon->SetListening(value);
}

bool SoldierAgent::IsPlayer() const {
    return animal && animal->IsMainPlayer();
}

bool SoldierAgent::IsSoldierEnemy(const SoldierAgent* other) const {
    return other && team->IsEnemyOf(other->team);
}

std::string SoldierAgent::Name() const {
    return Object().IsBeingDestroyed() ? "Dead" : Object().name;
}

// The command itself is not looked at: whichever it is, the default state is played from the start
// of its run. The player, mounts and soldiers who are not listening are passed over.
void SoldierAgent::OnCommandChanged(Commands) {
    if (!brain || !animal || !isHumanoid || IsPlayer() || !brain->IsActiveAndEnabled()) return;
    if (isListening && DefaultAIState) brain->Play(DefaultAIState);
}

void SoldierAgent::AgentRotate(Vector3) {
    const Formation& formation = GetDivision().formation;
    if (!animal || !formation.IsFormed()) return;
    // Measured from where the circle really stands. With the destination at (10, 0, 0) and a
    // standoff of (0, 0, -4), a man at (12, 0, -4) faces (2, 0, 0), straight out.
    const Vector3 outward = Position() - formation.Destination() - formation.Standoff();
    animal->Face(formation.Type() == FormationType::Circle ? outward : formation.Direction());
}

void SoldierAgent::ClearAIValues() {
    Navigator* navigator = brain ? brain->navigator : nullptr;
    if (!navigator) return;
    navigator->ClearTarget();
    navigator->last_enemy_target = navigator->nearest_enemy = nullptr;
}

void SoldierAgent::CheckSetDivisionsWeapon() {
    CheckIsRiding() ? CheckSetCavalryHorseArcher() : CheckSetInfantryArcher();
}

void SoldierAgent::CheckSetCavalryHorseArcher() {
    SetDivision(
        static_cast<int>(CheckHasRangedWeaponAndAmmo() ? Divisions::HorseArcher : Divisions::Cavalry));
}

void SoldierAgent::CheckSetInfantryArcher() {
    SetDivision(static_cast<int>(CheckHasRangedWeaponAndAmmo() ? Divisions::Archer : Divisions::Infantry));
}

bool SoldierAgent::CheckHasRangedWeaponAndAmmo() const {
    if (!weaponManager) return false;
    const Weapon* drawn = weaponManager->Equipped();
    // A drawn weapon decides alone: a man with a sword in hand counts as having no bow, even if he
    // carries one. What he carries matters just when nothing is drawn.
    return drawn ? drawn->Shoots() && drawn->HasAmmo() : weaponManager->BestRanged() != nullptr;
}

bool SoldierAgent::CheckIsRiding() const {
    return animal && animal->IsRiding();
}

void SoldierAgent::OnCreate() {
    ++agents_in_scene;
    if (!brain) brain = GetComponent<Brain>();
    if (!animal) animal = GetComponent<Creature>();
    if (!weaponManager) weaponManager = GetComponent<WeaponManager>();
    // Kept apart from isLeader, which SetAlive(false) clears on disabling, so that OnEnable can
    // still restore the lead.
    leads_by_birth = isLeader;
}

// The order matters. SetTeam() relies on isAlive, and compares the team with PlayerTeam for the
// banner, so both are settled before it.
void SoldierAgent::OnEnable() {
    isInitialized = true;
    isAlive = !animal || !animal->IsDead();
    // Shared by all agents: the first one with a set of defaults fills the list, and it stays
    // until DisbandAll clears it.
    if (DivisionAIStates.empty() && defaultAIStates) DivisionAIStates = defaultAIStates->states;
    const auto index = static_cast<std::size_t>(division);
    if (!DefaultAIState && index < DivisionAIStates.size()) DefaultAIState = DivisionAIStates[index];
    if (IsPlayer()) Team::PlayerTeam = team = &Teams::Team1;
    if (isAlive && (isLeader || leads_by_birth)) SetLeader(true);
    if (isAlive && isHumanoid) SoldierAgents.push_back(this);
    SetTeam();
    Listen();
    if (TeamAI* ai = TeamAI::Get()) ai->SetNewLeader(team);
}

void SoldierAgent::OnDisable() {
    StopAllRoutines();
    StopListening();
    isInitialized = false;
    SetAlive(false);
}

void SoldierAgent::OnDestroy() {
    // Teams outlive the scene's objects, so the last agent to go empties them of leaders, soldiers
    // and divisions.
    if (--agents_in_scene == 0) Teams::DisbandAll();
}

void SoldierAgent::Listen() {
    if (animal) animal->onDeath.Connect(this, &SoldierAgent::SetDeath);
    // Death is heard even without a brain, as for a plain mount; the signals that sort a soldier
    // into divisions or turn him need an enabled one.
    if (!brain || !brain->IsEnabled()) return;
    if (weaponManager) weaponManager->onEquip.Connect(this, &SoldierAgent::CheckSetDivisionsWeapon);
    if (brain->navigator) brain->navigator->onArrived.Connect(this, &SoldierAgent::AgentRotate);
    if (Rider* rider = animal ? animal->rider : nullptr) {
        rider->onMounted.Connect(this, &SoldierAgent::CheckSetCavalryHorseArcher);
        rider->onDismounted.Connect(this, &SoldierAgent::CheckSetInfantryArcher);
    }
}

// Does not ask whether the brain is enabled, as it may have been switched off since Listen.
void SoldierAgent::StopListening() {
    if (animal) animal->onDeath.Disconnect(this);
    if (weaponManager) weaponManager->onEquip.Disconnect(this);
    if (brain && brain->navigator) brain->navigator->onArrived.Disconnect(this);
    if (Rider* rider = animal ? animal->rider : nullptr) {
        rider->onMounted.Disconnect(this);
        rider->onDismounted.Disconnect(this);
    }
}

// Call while team and division still hold the old values.
void SoldierAgent::LeaveRanks() {
    team->RemoveSoldier(this);
    GetDivision().RemoveSolider(this);
}

}  // namespace Marrowvale
