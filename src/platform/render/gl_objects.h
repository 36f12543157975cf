#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/bitmap.h"

/// Owners of OpenGL ES objects. Each is made, used and destroyed while the window's context is current.
namespace Marrowvale::Gl {

/// The name of one GL object, deleted with its owner.
class Handle {
public:
    using Deleter = void (*)(int count, const unsigned* names);

    Handle(unsigned name, Deleter deleter) : name(name), deleter(deleter) {}
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)), deleter(other.deleter) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Handle() {
        if (name) deleter(1, &name);
    }

    operator unsigned() const { return name; }

private:
    unsigned name;
    Deleter deleter;
};

/// Takes one of the `glGen` functions and its `glDelete`.
Handle Generate(void (*generate)(int, unsigned*), Handle::Deleter deleter);

class Program {
public:
    /// The sources leave out the version and precision lines. Throws when they do not compile.
    Program(std::string_view vertex_source, std::string_view fragment_source);

    void Use() const;
    // These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Color value) const;
    void BindBlock(const char* block, unsigned binding) const;

private:
    Handle handle;
};

class Buffer {
public:
    /// `Vertices` and `Uniforms` may be refilled at any time; `Indices` only while their array is bound.
    enum class Kind { Vertices, Indices, Uniforms };

    explicit Buffer(Kind kind = Kind::Vertices);

    void Bind() const;
    /// Binds the buffer and replaces its contents.
    void Upload(const void* data, std::size_t bytes) const;
    template <class T>
    void Upload(const std::vector<T>& values) const {
        Upload(values.data(), values.size() * sizeof(T));
    }
    unsigned Name() const { return handle; }

private:
    Handle handle;
    unsigned target;
};

/// One input of a vertex shader, `layout(location = ...)`, and where it lies in a vertex.
struct Attribute {
    /// `UnitBytes` arrive as 0 to 1, `Bytes` as 0 to 255.
    enum class Type { Floats, UnitBytes, Bytes };

    unsigned location;
    int count;
    Type type;
    std::size_t offset;
};

class VertexArray {
public:
    enum class Step { PerVertex, PerInstance };

    VertexArray();

    void Bind() const;
    /// Binds the array and feeds `attributes` from `buffer`.
    void Attach(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                Step step = Step::PerVertex) const;

private:
    Handle handle;
};

/// Filtered linearly and clamped at its edges. The first row given lies at v = 0.
class Texture {
public:
    /// `Depth` compares when sampled; `RgbaFloat` is not filtered.
    enum class Format { Rgba, Gray, RgbaFloat, Depth };

    /// `pixels` may be null, to fill it later.
    Texture(int width, int height, Format format = Format::Rgba, const void* pixels = nullptr);
    explicit Texture(const Bitmap& bitmap);

    void Bind(int unit = 0) const;
    /// Replaces a part with tightly packed rows.
    void Update(int x, int y, int part_width, int part_height, const void* pixels) const;
    /// For a texture that is drawn much smaller than it is. Call it again after an update.
    void BuildMipmaps() const;
    /// Tiles instead of clamping.
    void Repeat() const;

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Name() const { return handle; }

private:
    Handle handle;
    int width;
    int height;
    Format format;
};

/// Something to draw into off screen: a texture, and a depth buffer if asked for.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, Depth };

    Target(int width, int height, Kind kind = Kind::Color);

    /// Directs drawing here, with a viewport over all of it.
    void Bind() const;
    Bitmap Read() const;

    const Texture& GetTexture() const { return texture; }
    int Width() const { return texture.Width(); }
    int Height() const { return texture.Height(); }
    unsigned Name() const { return handle; }

private:
    Texture texture;
    Handle depth;
    Handle handle;
};

}  // namespace Marrowvale::Gl
