#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class ConstructionData;

/// The tool that draws walls: while the pointer is held, it lays a building site from pole to pole, as many
/// as the pointer's way needs however fast it moves.
/// Its object is active only from the arming to the end of the line.
class CreateWall : public Component, public Singleton<CreateWall> {
public:
    /// To whole units.
    static Vector3 snapPosition(Vector3 pos);

    /// What the build menu does for a wall, beside making its ghost.
    void Arm(ConstructionData* wall);
    /// The next press in the game view starts a line.
    void setStart();
    void startFence();
    void updateFence();
    /// Leaves a gap where the segment would stand in water or outside the play area.
    void createFenceSegment(Vector3 current);
    /// Ends the line.
    void setFence();

    bool creating = false;
    ConstructionData* data = nullptr;
    Vector3 lastPole;

private:
    void OnUpdate() override;
    void OnDisable() override;
    /// Lays what the pointer's last move crossed, then ends the line.
    void OnRelease();

    void Disarm();
    /// The stock pays for one more segment, and the build limit, if any, leaves room for it.
    bool CanLay() const;
};

}  // namespace Marrowvale
