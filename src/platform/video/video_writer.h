#pragma once

#include <memory>
#include <string>

namespace Marrowvale {

struct Bitmap;

/// Encodes pictures into a Theora film in an Ogg file. Every failure throws a `std::runtime_error`.
class VideoWriter {
public:
    struct Format {
        int width = 1280;
        int height = 720;
        int frames_per_second = 25;
        float quality = 0.75f;  // from 0 to 1
    };

    VideoWriter(const std::string& path, Format format);
    ~VideoWriter();

    /// The picture must have the film's size.
    void Add(const Bitmap& picture);
    /// The file is whole only after this.
    void Finish();

private:
    struct Encoder;

    std::unique_ptr<Encoder> encoder;
};

}  // namespace Marrowvale
