/*
 * Writes a short film to a temporary file, then reads it back picture by picture and plays it
 * through a VideoPlayer. The fixture's constructor makes the film anew for each test, so a test
 * may cut or delete it without harm to the next. The tests of the player gather its signals in one
 * string, which shows their number and their order.
 */
#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/video/video_player.h"
#include "platform/video/video_reader.h"
#include "platform/video/video_writer.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

constexpr std::uint32_t kSand = 0xFF7EB7D9;
constexpr std::uint32_t kLapis = 0xFF7A4824;
constexpr std::uint32_t kMadder = 0xFF2F3DA6;

// Compares the four bytes of a pixel one by one and allows each to be off by up to 7, since video
// coding does not keep colours exactly. The casts to int let a difference be negative before abs;
// unsigned values would wrap round.
bool LooksLike(std::uint32_t pixel, std::uint32_t wanted) {
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [=](int shift) {
        return std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(wanted >> shift & 0xFF)) <
               8;
    });
}

/// Writes a film of one second: sand, under a sky that turns from lapis to madder half way.
class VideoTest : public SceneFixture {
protected:
    VideoTest() {
        VideoWriter writer(path, {.width = 70, .height = 40, .frames_per_second = 10});
        // Frames 0 to 4 cover the first half second and 5 to 9 the second, so the sky changes at
        // 0.5.
        for (int frame = 0; frame < 10; ++frame) {
            Bitmap picture(70, 40, kSand);
            picture.Draw(Bitmap(70, 20, frame < 5 ? kLapis : kMadder), 0, 0);
            writer.Add(picture);
        }
        writer.Finish();
    }
    ~VideoTest() override { std::remove(path.c_str()); }

    // Spawning is enough to start playback, but the film is not opened until a frame runs. That
    // leaves time to connect the signals first, and lets a test damage the file before it is read.
    VideoPlayer& StartPlayer() {
        SceneObject& object =
            Spawn("{AudioSource: {clip: effects/alarm}, VideoPlayer: {soundtrack: ., file: " + path + "}}");
        VideoPlayer& player = *object.GetComponent<VideoPlayer>();
        player.onStarted.Connect(&player, [this] { signals += "started "; });
        player.onEnded.Connect(&player, [this] { signals += "ended "; });
        return player;
    }

    // The process id keeps test processes that run side by side from writing to the same film.
    const std::string path = testing::TempDir() + "film-" + std::to_string(getpid()) + ".ogv";
    std::string signals;
};

TEST_F(VideoTest, PicturesComeBackUprightAndOnTime) {
    const auto reader = VideoReader::Open(path);
    ASSERT_TRUE(reader);
    // One reference serves for the whole test, because AdvanceTo puts each new picture in the same
    // bitmap.
    const Bitmap& picture = reader->Picture();
    // At 10 frames a second 0.41 and 0.49 both fall in frame 4, so the second call has nothing
    // new. The times keep clear of the tenths, where rounding could choose either frame.
    EXPECT_EQ(reader->AdvanceTo(0.41), VideoReader::Step::NewPicture);
    EXPECT_EQ(reader->AdvanceTo(0.49), VideoReader::Step::Same);
    EXPECT_TRUE(LooksLike(picture.At(0, 0), kLapis));
    EXPECT_TRUE(LooksLike(picture.At(69, 39), kSand));
    reader->AdvanceTo(0.51);
    EXPECT_TRUE(LooksLike(picture.At(0, 0), kMadder));
    EXPECT_EQ(reader->AdvanceTo(0.99), VideoReader::Step::NewPicture);
    EXPECT_EQ(reader->AdvanceTo(1.01), VideoReader::Step::Ended);
}

TEST_F(VideoTest, APlayerSignalsItsStartAndItsEndButNotAStop) {
    VideoPlayer& player = StartPlayer();
    RunFor(0.9f);
    EXPECT_EQ(signals, "started ");
    EXPECT_TRUE(player.soundtrack->IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(signals, "started ended ");
    EXPECT_FALSE(player.soundtrack->IsPlaying());

    player.Play();
    // Stop comes before a frame has run, so neither signal may follow, however long the scene goes
    // on.
    player.Stop();
    RunFor(2);
    EXPECT_EQ(signals, "started ended ");
}

TEST_F(VideoTest, ADamagedOrMissingFilmEndsAtOnce) {
    VideoPlayer& player = StartPlayer();
    // Losing the last byte alone is enough for the film to count as damaged, and it then ends
    // without having started. The next cut leaves 50 bytes, and at last the file is gone.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    Step();
    std::filesystem::resize_file(path, 50);
    player.Play();
    Step();
    std::filesystem::remove(path);
    player.Play();
    Step();
    EXPECT_EQ(signals, "ended ended ended ");
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Marrowvale
