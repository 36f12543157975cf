#pragma once

#include "platform/render/gl_objects.h"

namespace Marrowvale {

/// Where the 3D picture is drawn, with several samples to a pixel so that edges come out smooth.
class SmoothTarget {
public:
    SmoothTarget(int width, int height);

    void Bind() const;
    /// Copies the picture to `frame`, which is of the same size, and leaves that bound.
    void Resolve(const Gl::Target& frame) const;

private:
    int width;
    int height;
    Gl::Handle color;
    Gl::Handle depth;
    Gl::Handle framebuffer;
};

}  // namespace Marrowvale
