#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Team;

/// Sees that every team has a leader. A team that the player does not lead charges.
class TeamAI : public Component, public Singleton<TeamAI> {
public:
    void Describe(Fields& fields) override;

    void SetNewLeader(Team* team);
    void AISetTeamLeader();
    void AISetDefaultCommand();

    float Interval = 1;
    float CurrentTime = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Marrowvale
