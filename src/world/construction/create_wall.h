#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class ConstructionData;

/// The tool that draws walls: while the pointer is held, it lays a building site from pole to pole.
/// The build menu activates its object, sets `data` and calls `setStart`; the end of the line deactivates it.
class CreateWall : public Component {
public:
    /// To whole units.
    static Vector3 snapPosition(Vector3 pos);

    void Describe(Fields& fields) override;

    /// Arms the tool: the next press in the game view starts a line.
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

    void Disarm();
    bool CanPay() const;
};

}  // namespace Marrowvale
