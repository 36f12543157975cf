/*
 * Plays the intro film and checks that its captions appear in the chosen language while their
 * counterparts in the other language stay away, then that Escape takes the caption off along with
 * the film.
 */
#include "platform/base/language.h"
#include "platform/scene/scene.h"
#include "platform/video/video_player.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

class Intro : public Playtest {};

TEST_F(Intro, ItsCaptionsAreInTheGamesLanguageAlone) {
    Start();
    const VideoPlayer& film = *Scene::FindNamed("Intro")->GetComponent<VideoPlayer>();
    if (!film.IsPlaying()) GTEST_SKIP() << "the build has no intro";

    const LocalText captions[] = {
        {"Out of the desert they came, with all that they owned.", "他们带着全部家当，走出沙漠。"},
        {"Where they found water, they began to build.", "寻到水源之处，便是家园。"}};
    for (const LocalText& caption : captions) {
        WaitFor(caption, 6);
        Shot("caption");
        // With the two texts swapped, Get() yields the wording of the language not in use.
        const LocalText other{caption.zh, caption.en};
        EXPECT_FALSE(Sees(Label::Containing(other.Get()))) << "the other language";
    }
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_FALSE(Sees(captions[1])) << "with the film";
}

}  // namespace
}  // namespace Marrowvale
