#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include "platform/render/mesh.h"
#include "platform/render/passes/stage.h"

namespace Marrowvale {

/// One showing of a mesh.
struct MeshInstance {
    AffineRows place;
    std::uint32_t color = 0xFFFFFFFF;
    std::uint32_t dye = 0xFFFFFFFF;
    float first_bone = -1;  // from `ModelPainter::AddPose`, in which case `place` is not used
};

/// Draws meshes, all instances of one in a single call, posed or not.
class ModelPainter {
public:
    enum class Style { Lit, Shadow, Outline };

    explicit ModelPainter(Stage& stage) : stage(stage) {}

    /// Forgets the poses of the last frame.
    void BeginFrame();
    /// Gives the `first_bone` of instances in that pose and place.
    float AddPose(const Transform& place, std::span<const Transform> bones);

    /// `mesh` must outlive the painter.
    void Queue(const Mesh& mesh, const MeshInstance& instance);
    /// Draws what was queued, with the blending and depth rules in force.
    void Flush(Style style);

    /// See `FindLamps`.
    const std::vector<Vector3>& LampsOf(const Mesh& mesh);

private:
    struct Geometry {
        Geometry(const Mesh& mesh, const Gl::Buffer& instances);

        Gl::VertexArray array;
        Gl::Buffer vertices;
        Gl::Buffer indices{Gl::Buffer::Kind::Indices};
        std::size_t index_count;
    };
    /// What is kept about a mesh, each part from its first use.
    struct Record {
        const Mesh* mesh = nullptr;
        std::optional<Geometry> faceted;
        std::optional<Geometry> welded;
        std::optional<std::vector<Vector3>> lamps;
        std::vector<MeshInstance> rigid;
        std::vector<MeshInstance> posed;
    };

    void UploadPoses();
    void Draw(Record& record, std::vector<MeshInstance>& queued, Style style);
    const Gl::Program& ProgramFor(Style style, bool posed);

    Stage& stage;
    Gl::Buffer instances;
    std::map<const Mesh*, Record> records;
    std::vector<Record*> waiting;  // in the order of queueing
    std::vector<AffineRows> poses;
    std::size_t uploaded_poses = 0;
    std::optional<Gl::Texture> pose_texture;
    std::array<std::optional<Gl::Program>, 6> programs;  // each style, rigid and posed
};

}  // namespace Marrowvale
