/*
 * Owns a multisampled colour and depth buffer to draw into, and resolves the colour into an
 * ordinary target. Drawing goes between Bind and Resolve.
 */
#include "platform/render/passes/smooth_target.h"

#include <GLES3/gl3.h>

namespace Marrowvale {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3 driver offers as many

Gl::Handle MakeStorage(GLenum format, int width, int height) {
    Gl::Handle storage = Gl::Generate(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
    return storage;
}

}  // namespace

SmoothTarget::SmoothTarget(int width, int height)
    : width(width),
      height(height),
      color(MakeStorage(GL_RGBA8, width, height)),
      depth(MakeStorage(GL_DEPTH_COMPONENT24, width, height)),
      framebuffer(Gl::Generate(glGenFramebuffers, glDeleteFramebuffers)) {
    // Attachments go to whichever framebuffer is bound, so it is bound first, and it stays bound
    // after construction.
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void SmoothTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void SmoothTarget::Resolve(const Gl::Target& frame) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.Name());
    // Averages the samples of each pixel. OpenGL ES demands equal rectangles and matching colour
    // formats for this, so the frame must be RGBA8 too. Depth is not carried over.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    frame.Bind();
}

}  // namespace Marrowvale
