/*
 * Keeps the sides led and on the move. When a team reports that it has lost its leader, a living
 * soldier is drawn at random in his place, every division is made to listen and the team charges.
 * At the start, vacancies are filled first and charges ordered second, since only a team with a
 * living leader who is not the player gets that order.
 */
#include "army/command/team_ai.h"

#include "army/command/soldier_agent.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

bool IsLed(const Team& team) {
    return team.Leader() && team.Leader()->IsAlive();
}

/// False when nobody is left to lead.
bool Promote(Team& team) {
    SoldierAgent* successor = Teams::GetRandomAliveSoldier(&team, 0);
    if (successor) team.SetLeader(successor);
    return successor != nullptr;
}

}  // namespace

void TeamAI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Interval", Interval);
}

void TeamAI::SetNewLeader(Team* team) {
    // Promotion is itself the last test: a team with nobody left keeps its orders untouched.
    if (!team || IsLed(*team) || !Promote(*team)) return;
    // With the avatar gone nobody can call the other divisions to attention, and they would stand for ever.
    for (Division& division : team->Divisions) division.SetListening(true);
    team->IsAllListening = true;
    team->SetCommand(Commands::Charge);
}

void TeamAI::AISetTeamLeader() {
    for (Team* team : Team::TeamList) {
        if (!IsLed(*team)) Promote(*team);
    }
}

void TeamAI::AISetDefaultCommand() {
    for (Team* team : Team::TeamList) {
        // `IsLed` comes first, as it also rules out a null leader.
        if (IsLed(*team) && !team->Leader()->IsPlayer()) team->SetCommand(Commands::Charge);
    }
}

void TeamAI::OnEnable() {
    for (Team* team : Team::TeamList) team->OnLeaderNull.Connect(this, &TeamAI::SetNewLeader);
}

void TeamAI::OnStart() {
    AISetTeamLeader();
    AISetDefaultCommand();
}

void TeamAI::OnDisable() {
    for (Team* team : Team::TeamList) team->OnLeaderNull.Disconnect(this);
}

void TeamAI::OnDestroy() {
    Teams::DisbandAll();
}

}  // namespace Marrowvale
