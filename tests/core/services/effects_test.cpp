/*
 * Checks effects that depend on the state of the game: animator speed, light by the hour, floating
 * numbers and visibility by device. Each test creates the component it needs, sets the state and
 * runs frames before it reads the outcome, since the effects update as frames pass.
 */
#include "core/data/settings_data.h"
#include "core/services/effects/float_number_fx.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/render/light.h"
#include "platform/resource/template.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"

namespace Marrowvale {
namespace {

using Effects = GameFixture;

TEST_F(Effects, AnimatorsFollowThePauseAndTheSpeedOnTopOfTheirOwn) {
    StartGame();
    for (const std::string follower : {"AnimFX", "PauseAnim"}) {
        const Animator& animator =
            *Spawn("{Animator: {speed: 0.5}, " + follower + ": {}}").GetComponent<Animator>();
        Game().Pause();
        Step();
        EXPECT_EQ(animator.speed, 0) << follower;
        Game().Unpause();
        Game().SetGameSpeedMultiplier(4);
        Step();
        // Its own 0.5 times the game's 4.
        EXPECT_EQ(animator.speed, 2) << follower;
    }
}

TEST_F(Effects, TheLightOpensAtTheHourAndThenFades) {
    StartGame();
    Game().Pause();
    Saved().day_time = 18;
    const SceneObject& sun =
        Spawn("{rotation: [50, 0, 0], Light: {}, Atmosphere: {}, LightFX: {rotate_shadows: true}}");
    Step();
    EXPECT_FLOAT_EQ(Atmosphere::Get()->ambient_intensity, 0.5f);
    EXPECT_FLOAT_EQ(Light::Sun()->shadow_strength, 0.2f);
    EXPECT_LT(Angle(sun.Rotation(), Quaternion::Euler({50, 90, 0})), 0.1f);

    // The first frame at 18 took that hour's values at once, while a later change fades. Ambient
    // goes from 0.5 to 0.75 in 1.25 seconds, or 0.2 a second, even though the game is paused.
    Saved().day_time = 6;
    RunFor(1.25f);
    EXPECT_NEAR(Atmosphere::Get()->ambient_intensity, 0.75f, 0.001f);
    EXPECT_NEAR(Light::Sun()->intensity, 0.75f, 0.001f);
    EXPECT_LT(Angle(sun.Rotation(), Quaternion::Euler({50, 270, 0})), 0.1f);
}

TEST_F(Effects, AFloatingNumberShowsNearItsPlaceAndGoes) {
    StartGame();
    EXPECT_EQ(FloatNumberFX::Create(1, {}), nullptr);

    AssetData::Get()->float_number = &Template::Get("fx/float_number");
    // Copied before Create, so its next number shows whether the effect drew from the shared
    // generator.
    Random play = Random::Shared();
    const Ref<FloatNumberFX> effect = FloatNumberFX::Create(-12, {50, 0, 0}, Color::Red());
    EXPECT_EQ(Random::Shared().Next(), play.Next()) << "where the camera looks must not change the game";
    RunFor(1.9f);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->number->GetText(), "-12");
    EXPECT_EQ(effect->number->color, Color::Red());
    EXPECT_NEAR(effect->Position().x, 50, 2);
    // 1.9 and 2.1 seconds bracket the lifetime, and the Ref turns false once the object is gone.
    RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(Effects, OnlyWhatSuitsATouchDeviceStaysOn) {
    const SceneObject& for_touch = Spawn("DeviceVisibility: {desktop: false}");
    const SceneObject& for_desktop = Spawn("DeviceVisibility: {mobile: false}");
    Step();
    EXPECT_TRUE(for_touch.IsActive());
    EXPECT_FALSE(for_desktop.IsActive());
}

}  // namespace
}  // namespace Marrowvale
