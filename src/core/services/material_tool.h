#pragma once

#include "platform/render/material.h"

namespace Marrowvale {

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// Switches materials between solid and see-through drawing, as the placement ghost needs. A material may be
/// null.
namespace MaterialTool {

/// It lets its colour, texture, blending and depth writing all be changed.
bool IsStandard(const Material* material);
bool HasColor(const Material* material);
/// Leaves a material that is not standard as it is.
void ChangeRenderMode(Material* material, BlendMode mode);

}  // namespace MaterialTool
}  // namespace Marrowvale
