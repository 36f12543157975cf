/*
 * Bakes a tone to an Ogg file and follows it through a stream, an open device and a scene's audio
 * source. The stream tests call Fill themselves and measure the samples, so they need no device
 * and no waiting. The device test runs in real time on SDL's dummy driver, and the source test
 * goes by frame time.
 */
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/resource/node.h"
#include "sound/effect_synthesis.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

/// Bakes a quarter of a second of a steady 440 Hz tone at half of full scale.
class PlaybackTest : public SceneFixture {
protected:
    PlaybackTest() {
        // A peak of -6 decibels is about 0.5 of full scale, and 0.24 held plus 0.01 of decay make
        // the quarter second.
        const Node source = Node::Parse(
            "{peak: -6, layers: [{wave: Tone, pitch: 440, hold: 0.24, decay: 0.01}]}", "tone.yaml");
        Synthesise(EffectRecipe::Read(source)).SaveOgg(path);
    }
    ~PlaybackTest() override { std::remove(path.c_str()); }

    /// The next tenth of a second of the left side.
    static Recording Hear(AudioStream& stream, float master_volume = 1) {
        // The buffer starts at 1 and not 0, so silence counts only if Fill really writes it.
        std::vector<std::int16_t> stereo(2 * FramesIn(0.1f), 1);
        stream.Fill(stereo, master_volume);
        Recording left;
        for (std::size_t index = 0; index < stereo.size(); index += 2)
            left.samples.push_back(stereo[index] / 32767.0f);
        return left;
    }

    // The process number keeps test runs that go on side by side from writing or removing each
    // other's file.
    const std::string path = testing::TempDir() + "tone-" + std::to_string(getpid()) + ".ogg";
};

TEST_F(PlaybackTest, ABakedToneComesBackAtItsPitchAndVolumeAndThenEnds) {
    const auto stream = AudioStream::Open(path, 0.5f, false);
    ASSERT_TRUE(stream);
    Hear(*stream, 0.5f);
    const Recording heard = Hear(*stream, 0.5f);
    // Counts the crossings from below zero upwards, one for each period: 440 a second make 44 in a
    // tenth, give or take one at the edges.
    int periods = 0;
    for (std::size_t index = 1; index < heard.samples.size(); ++index) {
        periods += heard.samples[index - 1] < 0 && heard.samples[index] >= 0;
    }
    EXPECT_NEAR(periods, 44, 1);
    // Half of full scale, times a volume of 0.5, times a master volume of 0.5, is 0.125.
    EXPECT_NEAR(heard.Peak(), 0.125f, 0.01f);

    // The third tenth runs from 0.2 to 0.3 seconds and so takes in the end at 0.25.
    Hear(*stream);
    EXPECT_TRUE(stream->IsFinished());
    EXPECT_EQ(Hear(*stream).Peak(), 0);
}

TEST_F(PlaybackTest, ALoopGoesOnUntilAStopFadesItOut) {
    const auto stream = AudioStream::Open(path, 1, true);
    // Ten tenths are four rounds of the tone, so the seam is passed several times.
    for (int tenth = 0; tenth < 10; ++tenth) EXPECT_GT(Hear(*stream).Peak(), 0.4f);
    // Stop does not cut the sound off: the next stretch begins loud, fades to zero, and only then
    // is the stream finished.
    stream->Stop();
    const Recording last = Hear(*stream);
    EXPECT_GT(last.Peak(), 0.3f);
    EXPECT_NEAR(last.samples.back(), 0, 0.001f);
    EXPECT_TRUE(stream->IsFinished());
}

TEST_F(PlaybackTest, TheDeviceDrainsStreamsAndSharesOutItsVoicesByPriority) {
    EXPECT_FALSE(AudioDevice::Play(path, 1, false, 0));
    // The driver is chosen when the device opens, so the variable must be set first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::IsOpen());
    EXPECT_FALSE(AudioDevice::Play(path + ".missing", 1, false, 0));
    EXPECT_TRUE(Logged("Cannot play"));

    while (AudioDevice::Play(path, 1, true, 128)) continue;
    // The loop above has taken the voices available at priority 128; a lower number is more urgent
    // and still gets one.
    const auto urgent = AudioDevice::Play(path, 1, false, 0);
    ASSERT_TRUE(urgent);
    for (int wait = 0; wait < 1000 && !urgent->IsFinished(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(AudioDevice::Play(path, 1, false, 128)) << "the finished stream's voice is free again";
}

TEST_F(PlaybackTest, ASourceFollowsFrameTimeAndItsSwitch) {
    auto& source =
        *Spawn("AudioSource: {clip: effects/alarm, play_on_start: true}").GetComponent<AudioSource>();
    const float length = source.Clip()->Length();
    RunFor(length - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    // Looping set after the end must not bring the clip back to life.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    RunFor(length * 2.5f);
    // Two and a half rounds have passed, so half a round remains, and 0.6 of a length is enough to
    // end it.
    source.SetLoop(false);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(length * 0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Marrowvale
