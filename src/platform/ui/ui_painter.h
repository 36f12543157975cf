#pragma once

#include <memory>

namespace Marrowvale {

class DrawList;

/// Paints the interface with GL, rasterising each glyph and sprite at the size at which it shows.
/// Make it, use it and destroy it while the GL context is current.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// Paints all canvases over the bound framebuffer, which is that many pixels large. It leaves blending
    /// on, and depth testing and culling off.
    void Paint(int width, int height);
    void Paint(const DrawList& list, int width, int height);

private:
    class Device;

    std::unique_ptr<Device> device;
};

}  // namespace Marrowvale
