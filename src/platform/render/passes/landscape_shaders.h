/*
 * Shades ground, water and sky with three pairs of programs. Each vertex half packs several values
 * into the vectors it hands on, so the order of components must match in both halves. All three
 * fade to the same haze colour, which hides the line where far land or water meets the sky.
 */
#pragma once

#include <string_view>

// The GLSL of `LandscapePainter`. `Stage` supplies the frame's constants and the shared functions.
namespace Marrowvale {

// Ambient light runs from 0.8 on an upright face to 1 on level ground, and direct light reaches
// 0.95 when the face looks straight at the sun. Grain is at full strength up to 24 m and gone at
// 84 m, the distance past which LandscapePainter may choose the PLAIN variant.
inline constexpr std::string_view kGroundVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform float water_level;
out vec4 ground;  // x, z, height above the water, haze
out vec3 light;   // ambient and direct shares, strength of the grain
out vec4 shadow_place;

void main() {
    // Gentle dunes would hardly show, so slopes are lit as if they were steeper.
    vec3 facing = normalize(normal * vec3(1.7, 1.0, 1.7));
    float toward = max(dot(facing, to_sun), 0.0);
    ground = vec4(position.xz, position.y - water_level, HazeAt(position));
    light = vec3(facing.y * 0.2 + 0.8, toward * (1.25 - 0.3 * toward),
                 clamp(1.4 - distance(position, eye) / 60.0, 0.0, 1.0));
    shadow_place = ShadowPlace(position, vec3(0.0));
    gl_Position = Project(position);
}
)";

// PLAIN fixes grain at zero and sunlight at full, which suits chunks beyond the grain and the
// shadows and saves their lookups. `grassy` tells paint apart by how far green leads red: equal
// shares give 0.8, while red ahead by 0.09 gives 0, so grass follows one grain channel and other
// ground another. Paint is darkened to 0.88 at the waterline and is back to full about 0.14 m
// above it.
inline constexpr std::string_view kGroundFragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D detail;
uniform vec2 picture_origin;
uniform float picture_scale;
in vec4 ground;
in vec3 light;
in vec4 shadow_place;

void main() {
#ifdef PLAIN
    const vec4 grain = vec4(0.0);
    const float sunlit = 1.0;
#else
    vec4 grain = (texture(detail, ground.xy / 19.0) - 0.5) * light.z;
    float sunlit = SoftlySunlit(shadow_place);
#endif
    // The picture is coarse; looking it up a little astray frays its edges.
    vec2 astray = grain.ba * 1.1 + grain.g * 0.4;
    vec3 paint = texture(picture, (ground.xy + astray - picture_origin) * picture_scale).rgb;
    float grassy = clamp((paint.g - paint.r) * 9.0 + 0.8, 0.0, 1.0);
    paint *= 1.0 + mix(vec3(0.10, 0.12, 0.15) * grain.r, vec3(0.17, 0.12, 0.06) * grain.g, grassy);
    paint *= 0.88 + 0.12 * clamp(ground.z * 7.0, 0.0, 1.0);

    vec3 lit = NightSight(paint) * (sky.rgb * light.x + sun.rgb * (light.y * sunlit));
    result = vec4(mix(lit, haze.rgb, ground.w), 1.0);
}
)";

// The mesh is the bed, and each corner is moved to the water level while the depth below it is
// kept for the fragments. Depth is negative where the bank stands above the water. `grazing` is 0
// looking straight down and nears 1 along the surface.
inline constexpr std::string_view kWaterVertexSource = R"(
layout(location = 0) in vec3 position;  // on the bed
uniform float water_level;
out vec4 water;  // x, z, depth, haze
out float grazing;
out vec4 shadow_place;

void main() {
    vec3 point = vec3(position.x, water_level, position.z);
    water = vec4(position.xz, water_level - position.y, HazeAt(point));
    grazing = pow(1.0 - abs(normalize(eye - point).y), 3.0);
    shadow_place = ShadowPlace(point, vec3(0.0));
    gl_Position = Project(point);
}
)";

// Two layers of noise drift in different directions, the second bent by the first, and ripples
// show where their sum crosses zero. Foam is solid to a `shore` of 0.05 and gone at 0.09. The
// lapping line moves to smaller depths as the clock runs, and fades out by about 0.39. The last
// factor brings alpha from 0 to full over the first 0.025 m of depth, which hides the parts of the
// mesh that lie under the bank.
inline constexpr std::string_view kWaterFragmentSource = R"(
uniform sampler2D detail;
uniform vec4 water_color;
in vec4 water;
in float grazing;
in vec4 shadow_place;

void main() {
    vec2 first = texture(detail, water.xy / vec2(23.0, 15.0) + clock * vec2(0.010, 0.015)).ba - 0.5;
    vec2 second = texture(detail, water.yx / vec2(9.0, 14.0) + first * 0.03 - clock * vec2(0.02, 0.005)).ab - 0.5;
    float wave = first.x + second.x;
    float depth = water.z;
    float lit = Sunlit(shadow_place + vec4(second * shadow_texel * 9.0, 0.0, 0.0));

    vec3 shallow = mix(water_color.rgb, vec3(0.42, 0.86, 0.80), 0.6);
    vec3 deep = water_color.rgb * vec3(0.62, 0.84, 0.98);
    vec3 paint = mix(shallow, deep, smoothstep(0.0, 1.4, depth + wave * 0.25));
    float ripple = 1.0 - smoothstep(0.0, 0.07, abs(wave));
    float glint = ripple * smoothstep(0.12, 0.4, first.y + second.y) * lit;
    paint += ripple * (0.045 + second.y * 0.16) * (1.0 - grazing);

    // A rim of foam, and a thinner line that laps in toward it.
    float shore = depth + wave * 0.07;
    float lap = fract(shore * 3.0 + clock * 0.2 + first.y);
    float foam = max(1.0 - smoothstep(0.05, 0.09, shore),
                     (1.0 - smoothstep(0.04, 0.12, abs(lap - 0.5))) * clamp(0.7 - shore * 1.8, 0.0, 1.0));
    paint = mix(paint, vec3(0.97, 0.98, 0.93), max(foam * 0.8, glint * 0.75));

    vec3 color = NightSight(paint) * (sky.rgb * 1.1 + sun.rgb * (0.2 + 0.55 * lit));
    color = mix(color, mix(zenith.rgb, haze.rgb, 0.55), grazing * 0.75);
    float cover = max(0.6 + 0.37 * smoothstep(0.0, 1.0, depth), foam * 0.85);
    result = vec4(mix(color, haze.rgb, water.w), cover * clamp(depth * 40.0, 0.0, 1.0));
}
)";

// One triangle covers everything above `horizon`: its slanted edge runs from (-1, 2 - horizon) to
// (3, horizon) and so passes just through the top right corner (1, 1). Depth 1 puts it on the far
// plane, behind the scene. The heading stays unnormalized here so that it interpolates evenly.
inline constexpr std::string_view kSkyVertexSource = R"(
uniform vec3 forward;
uniform vec3 right;
uniform vec3 up;
uniform float horizon;  // in clip space
out vec3 heading;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 2.0 - horizon : horizon);
    heading = forward + right * corner.x + up * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Colour is pure haze up to a rise of 0.02 and about half zenith 0.15 above that. `above` keeps
// clouds, sun and stars out of the haze band. Adding 0.16 to the height keeps the cloud lookup
// finite at the horizon. Stars need a chance over 0.97, so about 3 cells in 100 hold one, and they
// appear only once darkness passes 0.6.
inline constexpr std::string_view kSkyFragmentSource = R"(
uniform sampler2D detail;
in vec3 heading;

void main() {
    vec3 direction = normalize(heading);
    float height = max(direction.y - 0.02, 0.0);
    float above = smoothstep(0.0, 0.14, height);
    vec3 color = mix(haze.rgb, zenith.rgb, 1.0 - exp2(-6.5 * height));

    vec2 overhead = direction.xz / (height + 0.16) * vec2(0.035, 0.07) + clock / 1800.0;
    vec4 noise = texture(detail, overhead);
    float cloud = smoothstep(0.56, 0.8, noise.a * 0.8 + texture(detail, overhead * 3.0).b * 0.25) * above;
    color = mix(color, haze.rgb * 0.5 + sky.rgb * 0.4 + sun.rgb * 0.45, cloud * (0.7 - 0.4 * darkness));

    float facing = max(dot(direction, to_sun), 0.0);
    color += sun.rgb * (pow(facing, 14.0) * 0.4 + smoothstep(0.9990, 0.9993, facing) * 3.0) * above;

    vec3 cell = floor(direction * 130.0);
    float chance = fract(sin(dot(cell, vec3(12.99, 78.23, 37.72))) * 437.585);
    float star = max(chance - 0.97, 0.0) * 33.0 * smoothstep(0.3, 0.05, distance(direction * 130.0, cell + 0.5));
    result = vec4(color + star * above * (1.0 - cloud) * smoothstep(0.6, 1.0, darkness), 1.0);
}
)";

}  // namespace Marrowvale
