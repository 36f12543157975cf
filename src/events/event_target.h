#pragma once

#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/math/vector.h"

namespace Marrowvale {

class Fields;
class GroupData;
class SceneObject;

enum class TargetType {
    None = 0,
    SceneObject = 5,
    Region = 10,
    RandomInGroup = 15,
    PercentageInGroup = 18,
    LastCreated = 20,
    EventTriggerer = 25,
    CustomTarget = 30,
};

/// Says which object an effect acts on. It is resolved anew whenever it is asked.
struct EventTarget {
    void Describe(Fields& fields);

    /// Null when there is none, as for a share of a group.
    SceneObject* GetTarget() const;
    bool HasTarget() const { return GetTarget() != nullptr; }
    /// A random point for a region, and the origin without a target.
    Vector3 GetTargetPos(bool at_ground) const;
    /// The share of a group, rounded up and drawn at random; empty for any other type.
    std::vector<SceneObject*> GetTargetList() const;

    TargetType type = TargetType::None;
    std::string target_id;     // of a region or a named target
    bool target_bool = false;  // whether what is created in a region is set on the ground
    float target_percent = 0;  // above 0 and up to 1
    Ref<SceneObject> target_object;
    GroupData* target_group = nullptr;
};

}  // namespace Marrowvale
