/*
 * Checks the rotations, rounding, damping and random numbers that other code builds on, mostly at
 * their edges: half turns, zero vectors, values too large for an int and empty ranges. Vectors are
 * compared by distance, since rotations rarely come out exact.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/random.h"
#include "platform/math/shapes.h"

namespace Marrowvale {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), 2e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, YawTurnsForwardToRightAndPitchLooksDown) {
    ExpectNear(Quaternion::Yaw(90) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), Vector3::Down());
}

TEST(Rotation, AnglesAndAxesGiveTheSameRotationBack) {
    for (const Vector3 angles :
         {Vector3{50, 30, 5}, {340, 200, 10}, {10, 100, 170}, {5, 175, 185}, {20, 10, 190}}) {
        // The angles come back between 0 and 360, so 340 must not return as -20. The pitches here
        // stay within 90 degrees of level, since a steeper one could be written as another set of
        // angles.
        const Quaternion rotation = Quaternion::Euler(angles);
        ExpectNear(rotation.EulerAngles(), angles);
        EXPECT_LT(Angle(Quaternion::LookRotation(rotation * Vector3::Forward(), rotation * Vector3::Up()),
                        rotation),
                  0.01f);
    }
}

TEST(Rotation, DegenerateInputStaysFinite) {
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
    EXPECT_EQ((Quaternion{0, 0, 0, 0}.Normalized()), Quaternion{});
    // Looking straight down leaves the usual upward direction parallel to the view, so it cannot
    // settle the roll.
    ExpectNear(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down());
}

TEST(Rotation, TurnsTheShortWayRound) {
    // From 350 up to 40 is 50 degrees, against 310 the other way; 20 of them lead to 370, which is
    // 10.
    EXPECT_NEAR(RotateTowards(Quaternion::Yaw(350), Quaternion::Yaw(40), 20).EulerAngles().y, 10, 0.01f);
}

TEST(Scalars, RoundHalvesToEvenAndSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // A plain cast of such a value, or of a NaN, to int is undefined in C++.
    EXPECT_EQ(RoundToInt(1e30), kMost);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingMultiply(100'000, 100'000), kMost);
}

TEST(Vectors, SmoothDampArrivesWithoutOvershootAtAnyFrameTime) {
    // The second frame time is twice the smoothing time of 0.05, where a simple step would shoot
    // past the target.
    for (const float frame : {0.005f, 0.1f}) {
        Vector3 position;
        Vector3 velocity;
        for (float time = 0; time < 1; time += frame) {
            position = SmoothDamp(position, {10, 0, 0}, velocity, 0.05f, frame);
            ASSERT_LE(position.x, 10);
        }
        ExpectNear(position, {10, 0, 0});
    }
}

TEST(RandomSource, RepeatsForASeedAndLeavesOutTheUpperBound) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = first.Range(-2, 2);
        ASSERT_EQ(draw, second.Range(-2, 2));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower bound instead of failing.
    EXPECT_EQ(first.Range(5, 5), 5);
}

}  // namespace
}  // namespace Marrowvale
