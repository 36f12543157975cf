/*
 * Decodes Ogg Vorbis into 16-bit buffers on demand. `Open` prepares the decoder; after that the
 * setters leave their values in atomics, and `Fill` picks them up and slides the gain from where
 * the last buffer ended, which avoids jumps. Once `finished` is set it stays set, and `Fill` gives
 * only silence.
 */
#include "platform/audio/audio_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/math/scalar.h"

namespace Marrowvale {

struct AudioStream::Decoder {
    ~Decoder() { ov_clear(&file); }

    /// Decodes up to `frames` frames and gives their number, which is 0 at the end and on damage.
    std::size_t Read(std::size_t frames, bool wrap) {
        long read = ov_read_float(&file, &planes, static_cast<int>(frames), nullptr);
        if (read == 0 && wrap && ov_raw_seek(&file, 0) == 0) {
            // A file without samples gives 0 again here, so `Fill` does not loop over nothing for
            // ever.
            read = ov_read_float(&file, &planes, static_cast<int>(frames), nullptr);
        }
        last_plane = ov_info(&file, -1)->channels - 1;
        return static_cast<std::size_t>(std::max(read, 0L));
    }

    /// Of the last read. A mono file serves both sides.
    float Sample(std::size_t frame, int channel) const {
        return planes[std::min(channel, last_plane)][frame];
    }

    OggVorbis_File file{};
    float** planes = nullptr;
    int last_plane = 0;
};

AudioStream::AudioStream() : decoder(std::make_unique<Decoder>()) {}
AudioStream::~AudioStream() = default;

std::shared_ptr<AudioStream> AudioStream::Open(const std::string& path, float volume, bool loop) {
    auto stream = std::make_shared<AudioStream>();
    OggVorbis_File& file = stream->decoder->file;
    // The rate is asked only of a file that opened.
    if (ov_fopen(path.c_str(), &file) != 0 || ov_info(&file, -1)->rate != kSampleRate) return nullptr;
    stream->volume = volume;
    stream->loop = loop;
    return stream;
}

void AudioStream::Fill(std::span<std::int16_t> samples, float master_volume) {
    std::ranges::fill(samples, 0);
    if (finished) return;

    // Read once, so that a `Stop` arriving halfway waits for the next buffer and gets its full
    // fade, instead of finishing this one at its old level.
    const bool last = stopping;
    const float target = last ? 0 : volume * master_volume;
    // The first buffer starts at its target, with no fade in.
    const float from = gain < 0 ? target : gain;
    gain = target;

    const std::size_t frames = samples.size() / kChannels;
    auto output = samples.begin();
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t read = decoder->Read(frames - done, loop);
        if (read == 0) break;
        for (std::size_t frame = 0; frame < read; ++frame, ++done) {
            // On the way from 0.8 to 0, frame 512 of 1024 is scaled by 0.4.
            const float scale = Lerp(from, target, static_cast<float>(done) / static_cast<float>(frames));
            for (int channel = 0; channel < kChannels; ++channel) {
                // Decoded samples may pass 1, which would not fit into 16 bits.
                const float sample = Clamp(decoder->Sample(frame, channel) * scale, -1.0f, 1.0f);
                *output++ = static_cast<std::int16_t>(sample * INT16_MAX);
            }
        }
    }
    // Too few frames mean the end or damage; the rest of the buffer is silent already.
    finished = last || done < frames;
}

}  // namespace Marrowvale
