#pragma once

#include <array>
#include <optional>

#include "platform/base/signal.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class Collider;
class Destructible;
class GroundMark;
class GroupData;
class ModelRenderer;
class Selectable;
class Template;
class UniqueID;

enum class BuildableType { Default = 0, Grid = 10, Snap = 20 };

/// Lets the player place a building or a zone. As a ghost the object follows the pointer, shows whether it
/// may stand there, and takes no part in the world: it blocks nothing and cannot be picked or hurt.
class Buildable : public Component {
public:
    /// Dry land within the play area.
    static bool IsBuildingLand(Vector3 pos);

    void Describe(Fields& fields) override;

    void StartBuild();
    /// Places it where it is, without asking whether it may stand there.
    void FinishBuild();
    /// Destroys a ghost.
    void CancelBuild();
    void RotateManually(float angle_y);

    /// All of the checks below hold, and the pointer is in the game view.
    bool CheckIfCanBuild() const;
    bool CheckIfOverlap() const;
    bool CheckIfFlatGround() const;
    bool CheckValidFloor() const;
    /// Looks through whatever covers the floor.
    bool CheckValidFloorBuilt() const;
    bool CheckValidSnap() const { return !IsSnap() || FindSnapTarget(Position()); }
    /// Its whole footprint is on building land.
    bool CheckValidLand() const;
    /// A building whose kind has reached its build limit may not be placed; the ghost itself is not counted.
    bool CheckBuildLimit() const;

    /// Applies the grid or the snap, then sets it on the floor.
    void FindAutoPosition();
    Vector3 FindGridPosition(Vector3 pos) const;
    static Quaternion FindGridRotation(Quaternion rot);
    Selectable* FindSnapTarget(Vector3 pos) const;
    Vector3 FindSnapPosition(Vector3 pos) const;
    Quaternion FindSnapRotation(Vector3 pos, Quaternion rot) const;
    /// Lifts `pos` onto the highest ground under the probes.
    Vector3 FindBuildPosition(LayerMask mask, Vector3 pos) const;

    void SetBuildVisible(bool visible);
    /// Multiplies the models' own tint by `color`, or replaces it; any transparency makes them see-through.
    void SetModelColor(Color color, bool replace);

    bool IsBuilding() const { return build_mode; }
    bool IsGrid() const { return type == BuildableType::Grid; }
    bool IsSnap() const { return type == BuildableType::Snap; }
    Selectable* GetSelectable() const { return selectable; }
    Destructible* GetDestructible() const { return destruct; }
    /// Empty without a `UniqueID`.
    const std::string& UID() const;

    BuildableType type = BuildableType::Default;
    float grid_size = 1;
    GroupData* snap_group = nullptr;
    LayerMask floor_layer = LayerMask::Of(Layer::Floor);
    LayerMask obstacle_layer = LayerMask::Of(Layer::Default);
    float build_obstacle_radius = 1;  // the spread of the ground probes, and the sphere that must be clear
    float build_ground_dist = 0.4f;   // how far the ground may lie above or below it
    bool build_obstacle_trigger = true;
    AudioClip* build_audio = nullptr;
    Template* build_fx = nullptr;
    Ref<GroundMark> footprint;  // marks the ground under a ghost
    /// Where the ghost stands in place of under the pointer, while a gesture holds it.
    std::optional<Vector3> pinned;

    Signal<> onBuild;

private:
    struct Look {
        Ref<ModelRenderer> renderer;
        Material opaque;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnRelease();
    void SetGhost(bool ghost);
    void Listen(bool on);
    void FollowPointer();
    void ShowVerdict(bool valid);
    std::array<Vector3, 5> ProbesAround(Vector3 center) const;
    /// The layer that each ground probe meets first, for those that meet any of `mask`.
    std::vector<Layer> ProbeGround(LayerMask mask) const;

    Ref<Selectable> selectable;
    Ref<Destructible> destruct;
    Ref<UniqueID> uid;
    bool build_mode = false;
    bool visible_set = true;
    bool killed = false;
    bool listening = false;  // to the controls
    Color prev_color;
    float manual_rotate = 0;
    std::vector<Ref<Collider>> colliders;  // the solid ones
    std::vector<Look> renders;
    std::vector<Ref<Component>> dormant;  // switched off while it is a ghost
};

}  // namespace Marrowvale
