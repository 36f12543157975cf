#pragma once

#include <string>

#include "army/command/formation.h"
#include "platform/base/signal.h"

namespace Marrowvale {

class Team;

/// The soldiers of a team who take their orders together: a command, a formation, and whether they listen.
class Division {
public:
    Division(Team* team, int divisionID, std::string name);
    /// Named after its id: men on foot stand close, riders a little wider.
    Division(Team* team, int divisionID);

    /// What the player reads of it: its name, or in Chinese what the order bar calls it.
    std::string Called() const;
    void AddSolider(SoldierAgent* soldier);
    void RemoveSolider(SoldierAgent* soldier);

    Commands Command() const { return currentCommand; }
    void SetCommand(Commands command);
    bool IsListening() const { return isListening; }
    void SetListening(bool value);

    /// Acts once for each command, since every soldier who hears the command asks for it.
    void SetDestination(Vector3 destination, Vector3 direction);
    void SetSpace(float space) { formation.SetSpace(space); }
    void SetTarget(SceneObject* target) { formation.SetTarget(target); }
    void SetFormationType(FormationType type) { formation.SetType(type); }
    FormationType GetFormationType() const { return formation.Type(); }
    /// The destination that would keep its soldiers, on the whole, where they are.
    Vector3 Center() const;

    Team* team;
    int ID;
    std::string Name;
    Signal<Commands> OnCommandChanged;
    bool hasSetDestination = false;
    Formation formation;
    std::vector<SoldierAgent*> Soldiers;

    // What the commands refer to.
    Vector3 ordered_point;
    Vector3 ordered_facing;  // zero keeps the formation's
    Ref<SoldierAgent> focused_enemy;

private:
    Division(Team* team, int divisionID, std::string name, float space);

    bool isListening = true;
    Commands currentCommand = Commands::Stop;
};

}  // namespace Marrowvale
