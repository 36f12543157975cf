#pragma once

#include <array>
#include <optional>

#include "platform/render/mesh.h"
#include "platform/resource/asset.h"

namespace Marrowvale {

/// A joint of a model. At rest no bone is turned, so its place says everything about it.
struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone
    Vector3 pivot;    // in the model's space
    float scale = 1;  // of the parts around it: an animation shifts a child's hips less far than a man's
};

/// `Coarse` has fewer segments and no tiny parts: for shadows, and for things far away.
enum class MeshDetail { Fine, Coarse };

/// A mesh and its bones, composed on first use from an entry of `data/models` (docs/content/models.md).
class Model final : public Asset {
public:
    static constexpr int kMaxBones = 24;

    /// "house@40" is the model "house" as it stands when 40 per cent of its height is built.
    static Model* Find(std::string_view name);
    /// Throws a `ContentError` when there is none.
    static Model& Get(std::string_view name);
    /// Every model, in the order written. Mere parts, whose names begin with _, are left out.
    static std::vector<std::string> Names();

    explicit Model(std::string name) : Asset(std::move(name)) {}

    /// The reference stays good for the whole run, and the mesh never changes.
    const Mesh& GetMesh(MeshDetail detail = MeshDetail::Fine) const;
    /// At rest.
    const Bounds& GetBounds() const { return GetMesh().bounds; }
    /// Never empty: bone 0 is "root", at the origin, and carries whatever no other bone does.
    const std::vector<Bone>& Bones() const;
    /// -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    /// The animation controller that the model was made for; empty for a still one.
    const std::string& ControllerName() const;
    /// The yaw at which its front looks: 0 for +Z. The mesh is already turned by it.
    float FrontYaw() const;

    void Preload() override;

private:
    mutable std::array<std::optional<Mesh>, 2> meshes;
    mutable std::vector<Bone> bones;
    mutable std::string controller;
};

}  // namespace Marrowvale
