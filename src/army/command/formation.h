#pragma once

#include <array>
#include <vector>

#include "army/command/orders.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Division;
class SoldierAgent;

/// The places of a division's soldiers around a destination. Any change lays them out anew and sends every
/// soldier to his own.
class Formation {
public:
    static constexpr float BaseSpace = 0.75f;  // the step of the spacing, and its least
    static constexpr float kMaxSpace = 4.5f;
    static constexpr float FirstCircleMaxRadius = 10;
    static constexpr int minFormNum = 3;

    struct Member {
        SoldierAgent* agent;  // he leaves before he is destroyed
        Vector3 slot;
    };

    /// In order of creation.
    static inline std::vector<Formation*> Formations;

    /// By enough to be worth laying out anew.
    static bool Differ(Vector3 a, Vector3 b);

    Formation(Division* division, FormationType type, Vector3 destination, Vector3 direction, float space);
    Formation(const Formation&) = delete;
    Formation& operator=(const Formation&) = delete;
    ~Formation();

    void AddAgent(SoldierAgent* agent);
    void RemoveAgent(SoldierAgent* agent);
    int AgentsCount() const { return static_cast<int>(AgentsSet.size()); }
    /// It has a shape and enough members to be laid out; otherwise they move by themselves.
    bool IsFormed() const { return AgentsCount() >= minFormNum && formationType != FormationType::None; }
    /// It takes its turn among the divisions sent to its spot: laid out, or, with too few men for that, with
    /// its men standing round its place by themselves. A disbanded one takes none.
    bool DrawsUp() const { return AgentsCount() > 0 && formationType != FormationType::None; }
    /// Where those too few to be laid out stand: its destination, behind the divisions that draw up there
    /// before it.
    Vector3 Place() const { return destination + FindStandoff(); }

    /// The middle of the layout; of a wedge, its tip.
    Vector3 Destination() const { return destination; }
    void SetDestination(Vector3 value);
    Vector3 Direction() const { return direction; }
    void SetDirection(Vector3 value);
    float Space() const { return space; }
    void SetSpace(float value);
    FormationType Type() const { return formationType; }
    void SetType(FormationType value);
    /// What it follows.
    SceneObject* Target() const { return target; }
    void SetTarget(SceneObject* value);

    void UpdateDestination();
    void CalculateAgentsPositions();
    void AgentsSetDestination();
    /// A member's slot; the destination for anyone else.
    Vector3 GetDestination(const SoldierAgent* agent) const;
    /// Where it stands now: between its two middle members.
    Vector3 Position();

    /// Divisions that are sent to one spot draw up one behind another: its soldiers stand this far from their
    /// slots, or from its destination. Zero for the first, and for one that has its spot to itself.
    Vector3 Standoff() const { return standoff; }
    /// Sends the soldiers of a laid-out formation anew if the divisions ahead of it have come or gone.
    void RefreshStandoff();

    Division* division;
    std::vector<Member> AgentsSet;  // in order of joining
    int Rows = 0;
    std::array<Ref<SoldierAgent>, 2> middleAgents;
    Ref<SoldierAgent> TargetSoldier;
    Vector3 TargetLastPosition;
    float StopDistance = 1;  // from a target

private:
    void Lay();
    /// Where `point` lies across the layout: along its rows, and along each row.
    Vector2 RankAndFile(Vector3 point) const;
    /// Gives the places to the men who stand nearest them, if that spares them much of the way.
    bool TakeNearestPlaces();
    void CalculateLine();
    void CalculateSquare();
    void CalculateWedge();
    void CalculateCircularFormation();
    void SetMiddle(int first, int second);
    float ExtentAlong(Vector3 axis) const;
    Vector3 FindStandoff() const;

    Vector3 destination;
    Vector3 direction;
    float space = 1.5f;
    FormationType formationType;
    Ref<SceneObject> target;
    Vector3 lastPosition;
    Vector3 standoff;
};

/// Once in a while sends drifting formations back to their places, and moves those that follow a target.
class FormationAI : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void CheckMove();

    float Interval = 1;
    double CurrentTime = 0;  // of the last check
    bool isInit = false;

private:
    void OnUpdate() override { CheckMove(); }

    static void FollowTarget(Formation& formation);
};

}  // namespace Marrowvale
