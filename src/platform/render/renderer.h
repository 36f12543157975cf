#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/render/bitmap.h"

namespace Marrowvale {

class Model;

/// How `Renderer::DrawPortrait` shows a model.
struct Portrait {
    int width = 128;
    int height = 128;
    float yaw = 35;       // 0 looks at the model's front; more walks round to its right
    float pitch = 28;     // how far the view looks down
    float top_share = 1;  // below 1, the picture closes in on that much of the model from the top
    Color dye;
    /// What an `Animator` gives for skinning, one to a bone; empty for the model at rest.
    std::span<const Transform> bones;
    bool coarse = false;  // the mesh that is drawn from afar
};

/// Draws frames: the scene through the main camera, then the interface. It owns everything that lives on the
/// graphics card, so make it after the `Window` and destroy it first.
class Renderer {
public:
    /// What the last frame cost.
    struct Statistics {
        int draw_calls = 0;
        int triangles = 0;  // those of the shadows included
    };

    /// Null while the game runs without drawing.
    static Renderer* Current();

    Renderer();
    ~Renderer();

    // Each of these draws one frame of `Screen::Size()`.
    /// The window still has to present it.
    void DrawToWindow();
    /// Returns once the frame is finished.
    void DrawOffScreen();
    Bitmap Capture();
    bool SaveScreenshot(const std::string& path) { return Capture().SavePng(path); }

    /// The model alone in daylight on a transparent ground, as large as fits. It may be called in the middle
    /// of painting the interface: the target and viewport are put back, though no other GL state is.
    Bitmap DrawPortrait(Model& model, const Portrait& portrait = {});

    Statistics LastFrame() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace Marrowvale
