#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace Marrowvale {

/// Decodes a film that `VideoWriter` wrote, from front to back.
class VideoReader {
public:
    /// Null when the file is missing or does not begin like a film.
    static std::unique_ptr<VideoReader> Open(const std::string& path);

    VideoReader();
    ~VideoReader();

    enum class Step { Same, NewPicture, Ended };
    /// Brings the picture to the frame that is due `seconds` into the film. Damage ends the film.
    Step AdvanceTo(double seconds);
    const Bitmap& Picture() const { return picture; }

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder;
    Bitmap picture;
    int decoded_frames = 0;
};

}  // namespace Marrowvale
