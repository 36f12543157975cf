/*
 * Tells which properties a material has and sets its blending, depth, alpha and queue fields
 * together for one blend mode. `ChangeRenderMode` goes through `IsStandard`, and that through
 * `HasColor`, where null is turned away.
 */
#include "core/services/material_tool.h"

namespace Marrowvale::MaterialTool {

bool IsStandard(const Material* material) {
    using enum Material::Property;
    return HasColor(material) && material->Has(MainTexture) && material->Has(SourceBlend) &&
           material->Has(DestinationBlend) && material->Has(DepthWrite);
}

bool HasColor(const Material* material) {
    return material && material->Has(Material::Property::Color);
}

void ChangeRenderMode(Material* material, BlendMode mode) {
    if (!IsStandard(material)) return;
    const bool blended = mode == BlendMode::Fade || mode == BlendMode::Transparent;
    // Fade weights the colour by its alpha here, while Transparent expects it multiplied already.
    // At alpha 0.25 both keep 0.75 of the background, but Fade adds a quarter of the colour and
    // Transparent all of it.
    material->source_blend = mode == BlendMode::Fade ? BlendFactor::SourceAlpha : BlendFactor::One;
    material->destination_blend = blended ? BlendFactor::OneMinusSourceAlpha : BlendFactor::Zero;
    material->depth_write = !blended;
    material->alpha_test = mode == BlendMode::Cutout;
    material->alpha_blend = mode == BlendMode::Fade;
    material->alpha_premultiply = mode == BlendMode::Transparent;
    material->render_queue = blended                ? Material::kBlendedQueue
                             : material->alpha_test ? Material::kCutoutQueue
                                                    : Material::kDefaultQueue;
}

}  // namespace Marrowvale::MaterialTool
