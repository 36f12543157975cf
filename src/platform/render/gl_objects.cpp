/*
 * Wraps OpenGL ES objects in owners: a Handle pairs a name with the function that deletes it, and
 * the classes create, fill and bind what they hold. A context must be current throughout. GL acts
 * on whatever is bound, so the methods that fill or configure a buffer, vertex array or texture
 * bind it first and leave it bound, whereas Program::Set counts on an earlier Use. Target renders
 * into a Texture and can hand its pixels back as a Bitmap. A shader that fails to compile or link
 * throws with the driver's log.
 */
#include "platform/render/gl_objects.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace Marrowvale::Gl {
namespace {

// The version must open the source, so shaders given to Program must not state their own. Fragment
// shaders have no default precision for floats, nor does any shader for sampler2DShadow.
constexpr std::string_view kShaderPrelude =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

// Serves shaders and programs alike, as their log readers share a signature. A log longer than the
// array is cut short.
[[noreturn]] void FailWithLog(GLuint name, void (*read_log)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    char log[2048] = {};
    read_log(name, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
}

Handle Compile(GLenum stage, std::string_view source) {
    // Owned before it is compiled, so the throw below does not leak it.
    Handle shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
    const char* const parts[] = {kShaderPrelude.data(), source.data()};
    // Explicit lengths, since a string_view need not end in a null character.
    const GLint lengths[] = {static_cast<GLint>(kShaderPrelude.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) FailWithLog(shader, glGetShaderInfoLog);
    return shader;
}

// The three must form a combination that OpenGL ES accepts, or the upload fails.
struct PixelLayout {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

PixelLayout LayoutOf(Texture::Format format) {
    switch (format) {
        case Texture::Format::Gray: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case Texture::Format::RgbaFloat: return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
        case Texture::Format::Depth: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
        case Texture::Format::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// Fits the GL calls that take a count and a pointer to names. Shaders and programs are created and
// deleted one at a time by value, so they wrap their deleters themselves.
Handle Generate(void (*generate)(int, unsigned*), Handle::Deleter deleter) {
    GLuint name = 0;
    generate(1, &name);
    return {name, deleter};
}

Program::Program(std::string_view vertex_source, std::string_view fragment_source)
    : handle(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); }) {
    // The shader's handle ends with this statement, but GL keeps an attached shader until the
    // program lets go of it.
    glAttachShader(handle, Compile(GL_VERTEX_SHADER, vertex_source));
    glAttachShader(handle, Compile(GL_FRAGMENT_SHADER, fragment_source));
    glLinkProgram(handle);
    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) FailWithLog(handle, glGetProgramInfoLog);
}

void Program::Use() const {
    glUseProgram(handle);
}

// Writes to the program in use, which must be this one. A name the program lacks gives location
// -1, which GL ignores without an error. For a sampler the value is its texture unit.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(handle, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(handle, uniform), value);
}

void Program::Set(const char* uniform, Vector2 value) const {
    glUniform2f(glGetUniformLocation(handle, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vector3 value) const {
    glUniform3f(glGetUniformLocation(handle, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(handle, uniform), value.r, value.g, value.b, value.a);
}

void Program::BindBlock(const char* block, unsigned binding) const {
    const GLuint index = glGetUniformBlockIndex(handle, block);
    // A block that the shaders do not have is skipped, as its index would raise a GL error. The
    // program remembers the binding, so setting it once is enough.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(handle, index, binding);
}

Buffer::Buffer(Kind kind)
    : handle(Generate(glGenBuffers, glDeleteBuffers)),
      target(kind == Kind::Vertices  ? GL_ARRAY_BUFFER
             : kind == Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER
                                     : GL_UNIFORM_BUFFER) {}

// Binding an index buffer also records it in the vertex array bound at that moment, so the wrong
// array must not be bound here or in Upload.
void Buffer::Bind() const {
    glBindBuffer(target, handle);
}

// Replaces the whole storage, so the size may change from call to call. Null data reserves the
// space without filling it.
void Buffer::Upload(const void* data, std::size_t bytes) const {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
}

VertexArray::VertexArray() : handle(Generate(glGenVertexArrays, glDeleteVertexArrays)) {}

void VertexArray::Bind() const {
    glBindVertexArray(handle);
}

void VertexArray::Attach(const Buffer& buffer, std::size_t stride,
                         std::initializer_list<Attribute> attributes, Step step) const {
    // Both must be bound before the loop: the array records each attribute along with the vertex
    // buffer bound at the time.
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // UnitBytes arrive in the shader scaled to 0 to 1, so 51 becomes 0.2. The offset is in
        // bytes, though GL takes it as a pointer.
        glVertexAttribPointer(attribute.location, attribute.count,
                              attribute.type == Attribute::Type::Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::Type::UnitBytes, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        // 1 moves on once per instance, 0 once per vertex.
        glVertexAttribDivisor(attribute.location, step == Step::PerInstance ? 1 : 0);
    }
}

Texture::Texture(int width, int height, Format format, const void* pixels)
    : handle(Generate(glGenTextures, glDeleteTextures)), width(width), height(height), format(format) {
    const PixelLayout layout = LayoutOf(format);
    // OpenGL ES 3.0 does not promise linear filtering of 32-bit floats, and a texture that asks
    // for it in vain cannot be sampled.
    const GLint filter = format == Format::RgbaFloat ? GL_NEAREST : GL_LINEAR;
    Bind();
    // Rows are packed without gaps. At GL's default of 4, a Gray image 5 wide would be read as 8
    // bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.storage), width, height, 0, layout.channels,
                 layout.type, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    SetWrap(GL_CLAMP_TO_EDGE);
    // Lets sampler2DShadow compare a given depth with the stored one.
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// The bitmap's top row is uploaded first, so it lies at texture coordinate 0.
Texture::Texture(const Bitmap& bitmap)
    : Texture(bitmap.width, bitmap.height, Format::Rgba, bitmap.pixels.data()) {}

// The unit stays active, so later texture calls act on it too.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle);
}

// The pixels must have the texture's own format and hold just the part, with no gaps between rows.
// Mipmaps are not refreshed.
void Texture::Update(int x, int y, int part_width, int part_height, const void* pixels) const {
    const PixelLayout layout = LayoutOf(format);
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part_width, part_height, layout.channels, layout.type, pixels);
}

// Derives the smaller levels from the full image as it is now, so a later Update calls for another
// build.
void Texture::BuildMipmaps() const {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Repeat() const {
    Bind();
    SetWrap(GL_REPEAT);
}

Target::Target(int width, int height, Kind kind)
    : texture(width, height, kind == Kind::Depth ? Texture::Format::Depth : Texture::Format::Rgba),
      depth(0, glDeleteRenderbuffers),
      handle(Generate(glGenFramebuffers, glDeleteFramebuffers)) {
    // Remembered and bound again at the end, so that creating a target while drawing does not
    // redirect what follows.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, kind == Kind::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture.Name(), 0);
    // This depth serves only for testing while drawing; a renderbuffer cannot be sampled, unlike
    // the texture of Kind::Depth.
    if (kind == Kind::ColorAndDepth) {
        depth = Generate(glGenRenderbuffers, glDeleteRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    // The viewport does not follow the framebuffer, so whoever draws elsewhere next must set it
    // again.
    glViewport(0, 0, Width(), Height());
}

Bitmap Target::Read() const {
    Bitmap bitmap(Width(), Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, while a Bitmap starts at the top.
    bitmap.FlipRows();
    return bitmap;
}

}  // namespace Marrowvale::Gl
