/*
 * Checks that particles are worked out on demand: Simulate has to catch up with the time that
 * passed since it was last asked.
 */
#include "platform/render/particle_emitter.h"

#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using ParticleEmitterTest = SceneFixture;

TEST_F(ParticleEmitterTest, CatchesUpAfterGoingUnseenWithoutTouchingTheGamesDice) {
    auto& smoke = *Spawn("ParticleEmitter: {rate: 20, lifetime: 2, acceleration: [1, 0, 0]}")
                       .GetComponent<ParticleEmitter>();
    // A copy of the shared generator, taken after spawning. If the emitter drew from the shared
    // one, the two would differ at the end.
    Random dice = Random::Shared();
    RunFor(60, 0.1f);

    const auto puffs = smoke.Simulate();
    EXPECT_GT(puffs.size(), 25u);
    // At 20 a second and a life of 2 seconds, no more than 40 can be alive, however long nobody
    // looked.
    EXPECT_LE(puffs.size(), 40u);
    for (const auto& puff : puffs) EXPECT_LT(puff.position.Length(), smoke.Reach());
    EXPECT_EQ(Random::Shared().Next(), dice.Next());
}

TEST_F(ParticleEmitterTest, ABurstComesOnceAndFades) {
    const Ref<ParticleEmitter> dust =
        Spawn("ParticleEmitter: {burst: 5, lifetime: 1}").GetComponent<ParticleEmitter>();
    EXPECT_EQ(dust->Simulate().size(), 5u);
    RunFor(0.5f);
    EXPECT_EQ(dust->Simulate().size(), 5u);
    // 0.5 and 0.6 make 1.1 seconds, just past the lifetime of 1.
    RunFor(0.6f);
    EXPECT_TRUE(dust->Simulate().empty());
}

}  // namespace
}  // namespace Marrowvale
