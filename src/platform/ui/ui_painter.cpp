#include "platform/ui/ui_painter.h"

#include <GLES3/gl3.h>

#include "platform/ui/draw_list.h"
#include "platform/ui/picture_cache.h"
#include "platform/ui/ui.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float saturation;
uniform vec2 screen;
out vec2 v_uv;
flat out vec4 v_color;
flat out float v_saturation;

void main() {
    v_uv = uv;
    v_color = color;
    v_saturation = saturation;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 v_uv;
flat in vec4 v_color;
flat in float v_saturation;
out vec4 result;

void main() {
    result = texture(picture, v_uv) * v_color;
    result.rgb = mix(vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), result.rgb, v_saturation);
})";

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;  // not bytes, since a hovered control is brighter than white
    float saturation;
};

/// The point of `rect` at `share`, from (0, 0) at `min` to (1, 1).
Vector2 PointOf(const Rect& rect, Vector2 share) {
    return rect.min + Scale(rect.Size(), share);
}

Vector2 ShareOf(const Rect& rect, Vector2 point) {
    return {(point.x - rect.min.x) / rect.Width(), (point.y - rect.min.y) / rect.Height()};
}

Vector2 TurnedClockwise(Vector2 v, float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {v.x * cosine + v.y * sine, v.y * cosine - v.x * sine};
}

}  // namespace

class UiPainter::Device {
public:
    Device() {
        using Type = Gl::Attribute::Type;
        array.Attach(buffer, sizeof(Vertex),
                     {{0, 2, Type::Floats, offsetof(Vertex, position)},
                      {1, 2, Type::Floats, offsetof(Vertex, uv)},
                      {2, 4, Type::Floats, offsetof(Vertex, color)},
                      {3, 1, Type::Floats, offsetof(Vertex, saturation)}});
    }

    void Paint(const DrawList& list, Vector2 size) {
        screen = size;
        for (const DrawItem& item : list.Items()) Add(item);
        Flush();
        pictures.EndFrame();
    }

    DrawList frame;

private:
    void Add(const DrawItem& item) {
        const float column = std::floor(item.rect.min.x);
        const int phase =
            item.glyph ? FloorToInt((item.rect.min.x - column) * PictureCache::kGlyphPhases) : 0;
        const PictureCache::Picture picture = pictures.Find(item, phase);
        if (!picture.texture) return;
        if (picture.texture != texture) Flush();
        texture = picture.texture;

        Rect rect = item.rect;
        if (item.glyph) {
            const Vector2 pen{column, std::floor(rect.min.y + 0.5f)};
            const float zoom = rect.Width() / item.raster_size.x;
            rect = {pen + picture.from_pen.min * zoom, pen + picture.from_pen.max * zoom};
        }
        const Rect uv{PointOf(picture.uv, item.part.min), PointOf(picture.uv, item.part.max)};
        const Rect seen = item.rotation == 0 ? rect.Intersection(item.clip) : rect;
        if (seen.IsEmpty()) return;

        const auto emit = [&](Vector2 point) {
            const Vector2 texel = PointOf(uv, ShareOf(rect, point));
            if (item.rotation != 0)
                point = rect.Center() + TurnedClockwise(point - rect.Center(), item.rotation);
            vertices.push_back({point, texel, item.color, item.saturation});
        };
        if (item.sweep < 1) return AddFan(seen, item.sweep * 360, emit);
        const Vector2 top_left{seen.min.x, seen.max.y};
        const Vector2 bottom_right{seen.max.x, seen.min.y};
        for (const Vector2 corner : {seen.min, bottom_right, seen.max, seen.min, seen.max, top_left})
            emit(corner);
    }

    /// The wedge of `rect` from the top to `degrees`, in triangles that end at its corners and mid-sides.
    template <class Emit>
    static void AddFan(const Rect& rect, float degrees, Emit emit) {
        constexpr float kStep = 45;
        const auto rim = [&](float angle) {
            const Vector2 direction = TurnedClockwise({0, 1}, angle);
            const float reach = 2 * std::max(std::abs(direction.x), std::abs(direction.y));
            return rect.Center() + Scale(direction / reach, rect.Size());
        };
        for (float from = 0; from < degrees; from += kStep) {
            for (const Vector2 point : {rect.Center(), rim(from), rim(std::min(from + kStep, degrees))})
                emit(point);
        }
    }

    /// Sets all of its state each time, since a portrait may have been rendered in between.
    void Flush() {
        if (vertices.empty()) return;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program.Use();
        program.Set("screen", screen);
        texture->Bind();
        array.Bind();
        buffer.Upload(vertices);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        vertices.clear();
    }

    Gl::Program program{kVertexShader, kFragmentShader};
    Gl::Buffer buffer;
    Gl::VertexArray array;
    PictureCache pictures{[this] { Flush(); }};
    const Gl::Texture* texture = nullptr;  // that of the waiting vertices
    std::vector<Vertex> vertices;
    Vector2 screen;
};

UiPainter::UiPainter() : device(std::make_unique<Device>()) {}
UiPainter::~UiPainter() = default;

void UiPainter::Paint(int width, int height) {
    Ui::Draw(device->frame);
    Paint(device->frame, width, height);
}

void UiPainter::Paint(const DrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    device->Paint(list, {static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace Marrowvale
