#pragma once

#include <optional>

#include "core/data/spawn_data.h"
#include "world/objects/mv_object.h"

namespace Marrowvale {

struct SaveSpawnedData;

/// An object made during play from a spawn definition: a creature, a plant, a find.
/// A template without this component is saved and restored all the same, but is no `MVObject`.
class Spawnable : public MVObject {
public:
    /// Turned as its template is, unless `rot` is given. Null for a definition without a template.
    static SceneObject* Create(SpawnData* data, Vector3 pos, std::optional<Quaternion> rot = {});
    static SceneObject* Spawn(const std::string& uid, const SaveSpawnedData& record);

    void Describe(Fields& fields) override;
    SpawnData* GetData() const override { return data; }

    SpawnData* data = nullptr;
};

}  // namespace Marrowvale
