#pragma once

#include <string_view>

#include "platform/render/gl_objects.h"
#include "platform/render/passes/lighting.h"
#include "platform/render/passes/view.h"
#include "platform/render/renderer.h"

namespace Marrowvale {

/// The texture units, by the name that shaders give their samplers.
enum class TextureUnit { Picture, Detail, Bones, Shadow };

inline void BindTexture(const Gl::Texture& texture, TextureUnit unit) {
    texture.Bind(static_cast<int>(unit));
}

/// What all shaders of the 3D picture share: the view, the light, and the GLSL that applies them.
class Stage {
public:
    /// Both sources may use the frame's constants and the functions in stage.cpp.
    static Gl::Program MakeProgram(std::string_view vertex_source, std::string_view fragment_source,
                                   std::string_view defines = {});

    /// The rules for solid things, whatever was drawn before.
    static void ResetState();
    /// Colour and depth of the bound target.
    static void Clear(Color color);

    /// The next draws look through `view` onto a target of `size` pixels.
    void SetView(const View& view, Vector2 size);
    /// These two take effect with the next `SetView`.
    void SetLighting(const Lighting& value) { lighting = value; }
    void SetShadows(const View& sun_view, int map_side);

    const View& GetView() const { return view; }
    const View& ShadowView() const { return shadow_view; }
    const Lighting& GetLighting() const { return lighting; }

    void CountDraw(std::size_t triangles);

    Renderer::Statistics statistics;

private:
    Gl::Buffer constants{Gl::Buffer::Kind::Uniforms};
    View view;
    Lighting lighting;
    View shadow_view;
    float shadow_side = 1;
};

}  // namespace Marrowvale
