/*
 * Encodes bitmaps with Theora and writes the packets as Ogg pages. The constructor writes the
 * headers, added pictures are turned into planes for the codec, and finishing drains what is left.
 * Output runs one picture behind: adding a picture first writes out the one before it, so that the
 * final one can be marked as the last. Failures go through one check, which puts the path before
 * the message.
 */
#include "platform/video/video_writer.h"

#include <theora/theoraenc.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/math/scalar.h"
#include "platform/render/bitmap.h"
#include "platform/video/video_color.h"

namespace Marrowvale {
namespace {

constexpr int kBlockSide = 16;  // a coded frame is made of whole blocks
constexpr int kBestQuality = 63;
constexpr int kStreamNumber = 1;

int WholeBlocks(int side) {
    // Rounds up: 1080 becomes 1095 / 16 = 68 blocks, so 1088, while 720 is 45 whole blocks and
    // stays.
    return (side + kBlockSide - 1) / kBlockSide * kBlockSide;
}

// Null when the codec rejects the format; the constructor of `VideoWriter` tests for that. The
// picture offsets keep their initial 0, which puts the picture in the top left corner, where
// `MakePlane` draws it.
th_enc_ctx* StartCodec(const VideoWriter::Format& format) {
    th_info info;
    th_info_init(&info);
    info.pic_width = static_cast<unsigned>(format.width);
    info.pic_height = static_cast<unsigned>(format.height);
    info.frame_width = static_cast<unsigned>(WholeBlocks(format.width));
    info.frame_height = static_cast<unsigned>(WholeBlocks(format.height));
    info.fps_numerator = static_cast<unsigned>(format.frames_per_second);
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    // The default of 0.75 gives 47.25, so 47.
    info.quality = RoundToInt(Clamp01(format.quality) * kBestQuality);
    return th_encode_alloc(&info);
}

}  // namespace

struct VideoWriter::Encoder {
    Encoder(const std::string& path, Format format)
        : path(path), format(format), file(path, std::ios::binary), context(StartCodec(format)) {
        ogg_stream_init(&stream, kStreamNumber);
    }
    ~Encoder() {
        th_encode_free(context);
        ogg_stream_clear(&stream);
    }

    void Require(bool holds, const char* problem) const {
        if (!holds) throw std::runtime_error(path + ": " + problem);
    }

    // `ogg_stream_pageout` hands over a page only once enough has gathered, while
    // `ogg_stream_flush` forces out the rest.
    void WritePages(int (*take_page)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; take_page(&stream, &page) != 0;) {
            file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
        // One test after the loop is enough, because a file stream keeps its error. A file that
        // could not be opened also shows up here, with the headers.
        Require(file.good(), "cannot be written");
    }

    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(context, &comment, &packet) > 0;) {
            ogg_stream_packetin(&stream, &packet);
        }
        th_comment_clear(&comment);
        // Flushed so that the first frame starts on a fresh page, as Theora in Ogg demands.
        WritePages(ogg_stream_flush);
    }

    /// A frame stays in the codec until it is known whether it is the last.
    void WriteFrame(bool last) {
        // On the first `Add` the codec holds no frame yet, so nothing comes out.
        for (ogg_packet packet; th_encode_packetout(context, last, &packet) > 0;) {
            ogg_stream_packetin(&stream, &packet);
        }
        WritePages(last ? ogg_stream_flush : ogg_stream_pageout);
    }

    void Encode(const Bitmap& picture) {
        const int width = WholeBlocks(picture.width);
        const int height = WholeBlocks(picture.height);
        // In 4:2:0 the two colour planes have half the width and height of the luma plane.
        const Bitmap reduced = picture.Reduced(2);
        th_ycbcr_buffer planes = {
            MakePlane(0, picture, width, height, &VideoColor::Sample::luma),
            MakePlane(1, reduced, width / 2, height / 2, &VideoColor::Sample::blue),
            MakePlane(2, reduced, width / 2, height / 2, &VideoColor::Sample::red),
        };
        Require(th_encode_ycbcr_in(context, planes) == 0, "the codec refused a frame");
    }

    th_img_plane MakePlane(std::size_t index, const Bitmap& source, int width, int height,
                           std::uint8_t VideoColor::Sample::*component) {
        // The returned plane points into this buffer, so the buffer must stay untouched until the
        // codec has taken the frame. Clearing keeps its memory for the next one.
        std::vector<std::uint8_t>& bytes = plane_bytes[index];
        bytes.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Past the edge the last column or row is repeated: with a height of 1080, rows
                // 1080 to 1087 copy row 1079.
                const auto pixel = source.At(std::min(x, source.width - 1), std::min(y, source.height - 1));
                bytes.push_back(VideoColor::FromPixel(pixel).*component);
            }
        }
        return {width, height, width, bytes.data()};
    }

    std::string path;
    Format format;
    std::ofstream file;
    th_enc_ctx* context;
    ogg_stream_state stream;
    std::array<std::vector<std::uint8_t>, 3> plane_bytes;
};

VideoWriter::VideoWriter(const std::string& path, Format format)
    : encoder(std::make_unique<Encoder>(path, format)) {
    // The context is tested before the headers need it. Both sides must be at least 2, because the
    // colour planes are half as large.
    encoder->Require(encoder->context && std::min(format.width, format.height) > 1,
                     "no film has that format");
    encoder->WriteHeaders();
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::Add(const Bitmap& picture) {
    encoder->Require(picture.width == encoder->format.width && picture.height == encoder->format.height,
                     "a picture has not the film's size");
    // Another picture is at hand, so the one waiting in the codec is not the last. It has to be
    // taken out before the new one goes in.
    encoder->WriteFrame(false);
    encoder->Encode(picture);
}

void VideoWriter::Finish() {
    // Writes the picture still held back, with the mark that ends the stream. Without this call
    // that picture is lost.
    encoder->WriteFrame(true);
    encoder->file.close();
    // Closing writes out what the file stream still buffers, so a full disk may show only now.
    encoder->Require(encoder->file.good(), "cannot be written");
}

}  // namespace Marrowvale
