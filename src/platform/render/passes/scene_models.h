#pragma once

#include "platform/render/model_set.h"
#include "platform/render/passes/model_painter.h"
#include "platform/render/passes/shadow_area.h"

namespace Marrowvale {

/// Chooses which of the scene's models a frame shows, at what detail and in what order, and keeps the sun's
/// shadow map.
class SceneModels {
public:
    SceneModels(Stage& stage, ModelPainter& painter);

    /// Call it first in a frame.
    void Gather(const View& camera);
    /// Leaves the map bound for the passes that read it.
    void DrawShadows(const View& camera, float ground_height);
    void DrawSolid();
    /// After everything else that is solid, so that the lines lie over it.
    void DrawOutlined();
    void DrawBlended();

    /// Where the models in view have something that glows.
    std::vector<Vector3> Lamps();

private:
    struct Shown {
        const ModelSet::Entry* entry;
        const Mesh* mesh;
        MeshInstance instance;
        float distance;
    };

    MeshInstance InstanceOf(const ModelSet::Entry& entry);
    void Paint(const std::vector<Shown>& models, ModelPainter::Style style);

    Stage& stage;
    ModelPainter& painter;
    std::vector<Shown> solid;
    std::vector<Shown> outlined;
    std::vector<Shown> blended;
    std::vector<Shown> moving_casters;

    ShadowArea area;
    Gl::Target still_shadows;
    Gl::Target all_shadows;
    std::uint64_t still_signature = 0;  // of the casters in `still_shadows`
};

/// Sets GL up for drawing into a shadow map, for as long as it lives.
class ShadowPass {
public:
    ShadowPass(Stage& stage, const View& sun_view, const Gl::Target& map);
    ShadowPass(const ShadowPass&) = delete;
    ~ShadowPass();
};

}  // namespace Marrowvale
