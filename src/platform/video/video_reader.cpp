/*
 * Pulls a Theora stream out of an Ogg file and turns its frames into a bitmap as time moves on.
 * Bytes pass from the file into the sync layer, whole pages from there into the stream, and
 * packets from the stream into the codec; a stage asks the one before it for more only when it has
 * run dry. The headers must be read before the codec context can exist, so opening does that first
 * and drops the reader when it fails.
 */
#include "platform/video/video_reader.h"

#include <theora/theoradec.h>

#include <fstream>

#include "platform/math/scalar.h"
#include "platform/video/video_color.h"

namespace Marrowvale {
namespace {

constexpr int kReadSize = 16384;
constexpr int kHeaderPackets = 3;
constexpr unsigned kLargestSide = 4096;

}  // namespace

struct VideoReader::Decoder {
    Decoder() {
        ogg_sync_init(&sync);
        ogg_stream_init(&stream, 0);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Decoder() {
        // After a failed open these two may still be null, which libtheora accepts.
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    bool ReadPage() {
        ogg_page page;
        // A result of 0 asks for more bytes and -1 tells of skipped ones. Both read on, and the
        // end of the file ends the search.
        while (ogg_sync_pageout(&sync, &page) != 1) {
            file.read(ogg_sync_buffer(&sync, kReadSize), kReadSize);
            if (file.gcount() == 0) return false;
            ogg_sync_wrote(&sync, file.gcount());
        }
        // The stream was set up with number 0. It takes over the number of the first page, since
        // pages of another number are refused.
        if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        return ogg_stream_pagein(&stream, &page) == 0;
    }

    bool ReadPacket(ogg_packet& packet) {
        int result = 0;
        while ((result = ogg_stream_packetout(&stream, &packet)) == 0) {
            if (!ReadPage()) return false;
        }
        // A negative result is a gap in the data, which counts as failure just like the end of the
        // file.
        return result > 0;
    }

    bool ReadHeaders() {
        for (int header = 0; header < kHeaderPackets; ++header) {
            ogg_packet packet;
            if (!ReadPacket(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0)
                return false;
        }
        // `CopyPicture` halves both coordinates to find the colour, which fits 4:2:0 alone. A side
        // of exactly 4096 still passes.
        if (info.pixel_fmt != TH_PF_420 || std::max(info.frame_width, info.frame_height) > kLargestSide) {
            return false;
        }
        context = th_decode_alloc(&info, setup);
        return context != nullptr;
    }

    bool DecodeFrame() {
        ogg_packet packet;
        return ReadPacket(packet) && th_decode_packetin(context, &packet, nullptr) >= 0;
    }

    void CopyPicture(Bitmap& picture) const {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(context, planes);
        const auto left = static_cast<int>(info.pic_x);
        std::uint32_t* pixel = picture.pixels.data();
        for (int y = 0; y < picture.height; ++y) {
            // The visible picture may sit inside a larger coded frame, hence the offsets. A colour
            // sample serves two by two pixels: row 5 reads luma row 5 and colour row 2.
            const int row = y + static_cast<int>(info.pic_y);
            const unsigned char* luma = planes[0].data + row * planes[0].stride;
            const unsigned char* blue = planes[1].data + row / 2 * planes[1].stride;
            const unsigned char* red = planes[2].data + row / 2 * planes[2].stride;
            for (int x = left; x < left + picture.width; ++x) {
                *pixel++ = VideoColor::ToPixel({luma[x], blue[x / 2], red[x / 2]});
            }
        }
    }

    std::ifstream file;
    ogg_sync_state sync;
    ogg_stream_state stream;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

VideoReader::VideoReader() : decoder(std::make_unique<Decoder>()) {}
VideoReader::~VideoReader() = default;

std::unique_ptr<VideoReader> VideoReader::Open(const std::string& path) {
    auto reader = std::make_unique<VideoReader>();
    Decoder& decoder = *reader->decoder;
    decoder.file.open(path, std::ios::binary);
    if (!decoder.ReadHeaders()) return nullptr;
    reader->picture =
        Bitmap(static_cast<int>(decoder.info.pic_width), static_cast<int>(decoder.info.pic_height));
    return reader;
}

VideoReader::Step VideoReader::AdvanceTo(double seconds) {
    // At 25 frames per second, 0.1 s gives 2.5 and so frame 2. Frames 0 to 2 are decoded and the
    // count becomes 3; at 0.11 s frame 2 is still due, and 3 > 2 means nothing changes.
    const int due = FloorToInt(seconds * decoder->info.fps_numerator / decoder->info.fps_denominator);
    if (decoded_frames > due) return Step::Same;
    // Frames build on earlier ones, so late ones are decoded too, but only the last is converted
    // to pixels.
    for (; decoded_frames <= due; ++decoded_frames) {
        if (!decoder->DecodeFrame()) return Step::Ended;
    }
    decoder->CopyPicture(picture);
    return Step::NewPicture;
}

}  // namespace Marrowvale
