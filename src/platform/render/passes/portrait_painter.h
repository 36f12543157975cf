#pragma once

#include "platform/render/passes/model_painter.h"

namespace Marrowvale {

/// Draws one model by itself, for icons and the gallery.
class PortraitPainter {
public:
    PortraitPainter(Stage& stage, ModelPainter& painter) : stage(stage), painter(painter) {}

    Bitmap Draw(const Model& model, const Portrait& portrait);

private:
    Stage& stage;
    ModelPainter& painter;
};

}  // namespace Marrowvale
