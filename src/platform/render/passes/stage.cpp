/*
 * Builds shader programs around a common preamble and keeps the uniform block that they all read.
 * Lighting and shadow settings are merely stored until SetView packs them, with the view and the
 * clock, into one buffer and binds it. They must therefore be set before SetView, and a later
 * change shows after the next SetView. ResetState gives the passes a known GL state to start from.
 */
#include "platform/render/passes/stage.h"

#include <GLES3/gl3.h>

#include <string>

#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr unsigned kFrameBinding = 0;
/// The shaders' clock starts over before single precision makes it jerky.
constexpr double kClockPeriod = 3600;

/// Laid out as the block below.
struct FrameConstants {
    // The order and sizes must match the std140 block. There a vec3 starts on 16 bytes and the
    // float after it fills the gap, which is why eye is followed by clock and to_sun by
    // shadow_strength.
    std::array<MatrixRow, 4> projection;
    std::array<MatrixRow, 4> shadow_projection;
    Vector3 eye;
    float clock;
    Vector3 to_sun;
    float shadow_strength;
    Color sun;
    Color sky;
    Color bounce;
    Color zenith;
    Color haze;
    Vector2 pixel;
    float haze_start;
    float haze_rate;
    float darkness;
    float wind;
    float shadow_texel;
    float shadow_texel_metres;
};

// Light is worked out per vertex wherever it can be, and on the colours as they are written: the palette is
// painted by eye, not measured.
constexpr std::string_view kSharedSource = R"(
layout(std140) uniform Frame {
    mat4 projection;  // by rows: multiply from the left
    mat4 shadow_projection;
    vec3 eye;
    float clock;
    vec3 to_sun;
    float shadow_strength;
    vec4 sun;
    vec4 sky;
    vec4 bounce;
    vec4 zenith;
    vec4 haze;
    vec2 pixel;  // in clip space
    float haze_start;
    float haze_rate;
    float darkness;
    float wind;
    float shadow_texel;
    float shadow_texel_metres;
};

vec4 Project(vec3 point) {
    return vec4(point, 1.0) * projection;
}

float HazeAt(vec3 point) {
    float depth = clamp((distance(point, eye) - haze_start) * haze_rate, 0.0, 1.0);
    return depth * (0.6 + depth * (1.2 - 0.8 * depth));
}

vec3 Ambient(vec3 normal) {
    return mix(bounce.rgb, sky.rgb, normal.y * 0.45 + 0.55);
}

// The eye loses colour in the dark, which is what lets the night be blue over yellow sand.
vec3 NightSight(vec3 color) {
    return mix(color, vec3(0.12 + dot(color, vec3(0.3, 0.5, 0.1))), darkness * 0.5);
}

// Where to look in the shadow map and, in w, how much to heed it: nothing at its edge.
vec4 ShadowPlace(vec3 point, vec3 normal) {
    vec3 place = (vec4(point + normal * shadow_texel_metres * 1.8, 1.0) * shadow_projection).xyz;
    float inside = clamp((1.0 - max(abs(place.x), abs(place.y))) * 12.0, 0.0, 1.0);
    return vec4(place * 0.5 + 0.5, shadow_strength * inside);
}
)";

// The sampler compares depths itself and gives the lit share. A weight of 0 in w means fully lit,
// whatever the map says. The three offsets of SoftlySunlit add up to zero, so the blur does not
// shift the shadow.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2DShadow shadow;
out vec4 result;

float Sunlit(vec4 place) {
    return mix(1.0, texture(shadow, place.xyz), place.w);
}

// For the open ground, where edges are long. These looks are the dearest part of a pixel in software.
float SoftlySunlit(vec4 place) {
    float lit = texture(shadow, place.xyz + vec3(0.8, 0.2, 0.0) * shadow_texel) +
                texture(shadow, place.xyz + vec3(-0.6, 0.6, 0.0) * shadow_texel) +
                texture(shadow, place.xyz + vec3(-0.2, -0.8, 0.0) * shadow_texel);
    return mix(1.0, lit / 3.0, place.w);
}
)";

}  // namespace

Gl::Program Stage::MakeProgram(std::string_view vertex_source, std::string_view fragment_source,
                               std::string_view defines) {
    // The defines go ahead of everything else so that an #ifdef in any later part sees them. Both
    // stages get the shared text, and so the same block.
    const std::string shared = std::string(defines).append(kSharedSource);
    Gl::Program program(std::string(shared).append(vertex_source),
                        std::string(shared).append(kFragmentSource).append(fragment_source));
    program.BindBlock("Frame", kFrameBinding);
    // Uniforms are set on the program in use. The names must be those in the shader sources.
    program.Use();
    program.Set("picture", static_cast<int>(TextureUnit::Picture));
    program.Set("detail", static_cast<int>(TextureUnit::Detail));
    program.Set("bones", static_cast<int>(TextureUnit::Bones));
    program.Set("shadow", static_cast<int>(TextureUnit::Shadow));
    return program;
}

// Depth writes must come back on here because SceneModels::DrawBlended leaves them off, and
// GL_LEQUAL lets its second drawing pass at the depth of the first.
void Stage::ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the world is left-handed
}

// GL applies the scissor and the depth mask to clears as well, so this reaches the whole target
// only with the state that ResetState sets.
void Stage::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Stage::SetView(const View& new_view, Vector2 size) {
    view = new_view;
    // Clip space is 2 wide, so a pixel of an 800 wide picture is 0.0025. Haze from 50 to 150 gives
    // a rate of 0.01; start and end must differ. The first row of a parallel projection has length
    // 1 / radius, so a shadow texel measures 2 * radius / side: 0.0625 for radius 56 and side
    // 1792.
    const FrameConstants frame{
        .projection = view.Projection(),
        .shadow_projection = shadow_view.Projection(),
        .eye = view.Eye(),
        .clock = static_cast<float>(std::fmod(Time::Now(), kClockPeriod)),
        .to_sun = lighting.sun_rotation * -Vector3::Forward(),
        .shadow_strength = lighting.shadow_strength,
        .sun = lighting.sun,
        .sky = lighting.sky,
        .bounce = lighting.bounce,
        .zenith = lighting.zenith,
        .haze = lighting.haze,
        .pixel = {2 / size.x, 2 / size.y},
        .haze_start = lighting.haze_start,
        .haze_rate = 1 / (lighting.haze_end - lighting.haze_start),
        .darkness = lighting.darkness,
        .wind = lighting.wind,
        .shadow_texel = 1 / shadow_side,
        .shadow_texel_metres = 2 / (shadow_side * shadow_view.Projection()[0].axis.Length()),
    };
    constants.Upload(&frame, sizeof frame);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, constants.Name());
}

// Nothing reaches the shaders until SetView runs, which is why ShadowPass calls this first.
void Stage::SetShadows(const View& sun_view, int map_side) {
    shadow_view = sun_view;
    shadow_side = static_cast<float>(map_side);
}

// Triangles are counted over all instances, so a mesh of 12 shown 5 times adds 60 triangles but
// one draw call.
void Stage::CountDraw(std::size_t triangles) {
    ++statistics.draw_calls;
    statistics.triangles += static_cast<int>(triangles);
}

}  // namespace Marrowvale
