/*
 * Checks that switching a material's render mode sets its blend properties together, and that
 * locked or null materials are left alone. Settings packs the properties into one tuple, so a
 * single comparison covers the set.
 */
#include "core/services/material_tool.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Marrowvale {
namespace {

auto Settings(const Material& m) {
    return std::tuple(static_cast<int>(m.source_blend), static_cast<int>(m.destination_blend), m.depth_write,
                      m.alpha_test, m.alpha_blend, m.alpha_premultiply, m.render_queue);
}

TEST(MaterialTool, EachModeReplacesAllOfTheLast) {
    const std::pair<BlendMode, decltype(Settings({}))> cases[] = {
        {BlendMode::Fade, {5, 10, false, false, true, false, 3000}},
        {BlendMode::Cutout, {1, 0, true, true, false, false, 2450}},
        {BlendMode::Transparent, {1, 10, false, false, false, true, 3000}},
        {BlendMode::Opaque, {1, 0, true, false, false, false, -1}},
    };
    // One material passes through all the modes, so a flag left from the last would show: Cutout
    // has to turn off the alpha_blend that Fade set.
    Material material;
    for (const auto& [mode, expected] : cases) {
        MaterialTool::ChangeRenderMode(&material, mode);
        EXPECT_EQ(Settings(material), expected);
    }
}

TEST(MaterialTool, LeavesOtherMaterialsAlone) {
    Material material;
    // One locked property is enough to keep the whole change out, not just the depth write.
    material.Lock(Material::Property::DepthWrite);
    MaterialTool::ChangeRenderMode(&material, BlendMode::Fade);
    MaterialTool::ChangeRenderMode(nullptr, BlendMode::Fade);

    EXPECT_EQ(Settings(material), Settings({}));
    EXPECT_TRUE(MaterialTool::HasColor(&material));
    EXPECT_FALSE(MaterialTool::HasColor(nullptr));
}

}  // namespace
}  // namespace Marrowvale
