/*
 * Checks the sound and music channels of the audio manager: when a channel may be taken, how
 * volume is worked out, and how playlists, stops and fades follow one another. The clips are
 * generated with a known length, so time can be counted in clips. Listen advances the scene and
 * writes what the music channel plays as a string, which turns a playlist into text to compare.
 */
#include "core/services/the_audio.h"

#include "core/save/save_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/resource/resources.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

constexpr float kClipLength = 6;

AudioClip* MakeClip(const std::string& name) {
    // Attack 1 plus decay 5 makes the 6 seconds of kClipLength; the two must change together.
    Resources::Provide("audio/effects/" + name + ".yaml", "layers: [{wave: Noise, attack: 1, decay: 5}]");
    return AudioClip::Find("effects/" + name);
}

class TheAudioTest : public SceneFixture {
protected:
    AudioSource& Music() const { return *audio.GetMusicChannel("music"); }

    /// What is heard in the middle of each of the next clips: a letter, or '.' for silence.
    std::string Listen(int count) const {
        std::string heard;
        for (int index = 0; index < count; ++index) {
            // Sampling at half a clip keeps clear of the change between clips, and the second half
            // lines up the next sample.
            RunFor(kClipLength / 2, 0.05f);
            heard += audio.IsMusicPlaying("music") ? Music().Clip()->AssetName().back() : '.';
            RunFor(kClipLength / 2, 0.05f);
        }
        return heard;
    }

    AudioClip* a = MakeClip("A");
    AudioClip* b = MakeClip("B");
    AudioClip* c = MakeClip("C");
    TheAudio& audio = *Spawn("extends: audio_manager").GetComponent<TheAudio>();
};

TEST_F(TheAudioTest, ABusyChannelIsCutOnlyWithPriority) {
    audio.PlaySFX("", a);
    audio.PlaySFX("order", nullptr);
    EXPECT_EQ(audio.Object().ChildCount(), 0);

    audio.PlaySFX("order", a, 1, false);
    // The last argument is the priority: without it the busy channel keeps a, while SFX below cuts
    // in.
    audio.PlaySFX("order", b, 1, false);
    const AudioSource& channel = *audio.GetChannel("order");
    EXPECT_EQ(channel.Object().name, "AudioChannel-order");
    EXPECT_EQ(channel.Clip(), a);
    EXPECT_FALSE(audio.DoesMusicChannelExist("order"));

    TheAudio::SFX("order", b);
    EXPECT_EQ(channel.Clip(), b);
    RunFor(kClipLength + 0.1f);
    audio.PlaySFX("order", c, 1, false);
    EXPECT_EQ(channel.Clip(), c);
}

TEST_F(TheAudioTest, SoundsOfTheWorldFadeWithDistanceFromTheCamera) {
    Spawn("{position: [100, 0, 0], tag: MainCamera, Camera: {}}");
    TheAudio::SFX3D("far", a, {100, 0, 39.5f});
    TheAudio::SFX3D("midway", a, {100, 0, 25});
    TheAudio::SFX3D("near", a, {100, 0, 3});
    EXPECT_FALSE(audio.DoesChannelExist("far"));
    EXPECT_FLOAT_EQ(audio.GetChannel("midway")->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.GetChannel("near")->Volume(), 0.5f);
}

TEST_F(TheAudioTest, SavedVolumesScaleTheRequestedOnes) {
    SaveData& saved = SaveData::NewGame();
    saved.master_volume = 0.7f;
    saved.sfx_volume = 0.5f;
    Step();
    audio.PlaySFX("ui", a, 0.6f);
    audio.PlayMusic("music", b, 0.4f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);
    EXPECT_FLOAT_EQ(audio.GetChannel("ui")->Volume(), 0.3f);

    saved.sfx_volume = 1;
    saved.music_volume = 0.25f;
    // Works from the requested volumes, not the current ones: 0.6 * 1 and 0.4 * 0.25. The master
    // volume goes to the listener and is not part of either.
    audio.RefreshVolume();
    EXPECT_FLOAT_EQ(audio.GetChannel("ui")->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.1f);
}

TEST_F(TheAudioTest, MusicThatIsPlayingIsNotRestarted) {
    audio.PlayMusic("music", a, 0.4f, false);
    RunFor(kClipLength - 1);
    audio.PlayMusic("music", a, 0.4f, false);
    // Five seconds of a had passed. Left alone it ends after 6, before the sample at 8; restarted,
    // it would still be heard.
    EXPECT_EQ(Listen(1), ".");
}

TEST_F(TheAudioTest, PlaylistsRepeatAsAskedAndThenEnd) {
    audio.PlayMusic("music", {a, b}, false, 0.4f, 0, 1, false);
    EXPECT_EQ(Listen(1), ".");

    TheAudio::Music("music", c);  // leaves the channel looping
    // Two rounds of the list with three plays a clip make twelve clips, then silence.
    audio.PlayMusic("music", {a, b}, false, 0.4f, 2, 3, false);
    EXPECT_EQ(Listen(13), "AAABBBAAABBB.");

    // With the flag set, one round is one clip played once, despite the 3.
    audio.PlayMusic("music", {a, a}, true, 0.4f, 1, 3, false);
    EXPECT_EQ(Listen(2), "A.");
}

TEST_F(TheAudioTest, NewMusicOrAStopEndsThePlaylist) {
    const auto start = [&] { audio.PlayMusic("music", {a, b}, false, 0.4f, TheAudio::kForever, 1, false); };
    start();
    EXPECT_EQ(Listen(3), "ABA");
    TheAudio::Stop("music");
    EXPECT_EQ(Listen(2), "..");

    start();
    // The first list would run forever, so silence after c shows that it was replaced.
    audio.PlayMusic("music", std::vector{c}, false, 0.4f, 1, 1, false);
    EXPECT_EQ(Listen(3), "C..");

    start();
    TheAudio::Music("music", a);
    EXPECT_EQ(Listen(3), "AAA");
}

TEST_F(TheAudioTest, AFadeTakesTheOldClipOutBeforeTheNewOneComesIn) {
    audio.PlayMusic("music", a, 0.8f);
    audio.PlayMusic("music", b, 0.4f, true, true);
    // Two seconds out, two in: at 1 the old clip is at half of 0.8, at 3 the new one is at half of
    // 0.4.
    RunFor(1);
    EXPECT_EQ(Music().Clip(), a);
    EXPECT_NEAR(Music().Volume(), 0.4f, 0.02f);
    RunFor(2);
    EXPECT_EQ(Music().Clip(), b);
    EXPECT_NEAR(Music().Volume(), 0.2f, 0.02f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.4f);

    audio.PlayMusic("music", c, 0.4f, true, true);
    RunFor(1);
    audio.StopMusic("music");
    EXPECT_EQ(Listen(1), ".") << "the fade must not start its clip after a stop";
}

}  // namespace
}  // namespace Marrowvale
