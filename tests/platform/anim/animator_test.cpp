/*
 * Runs small controllers on a puppet and on a plain object, and checks the state, the pose and the
 * events that result. Parameters set by SetBool and SetTrigger take effect as frames pass, when
 * the animator picks a state, blends towards its keys and emits events on the way. The fixture
 * collects event names in one string, so their order and number can be compared at once. Exact
 * times matter here: the expected poses follow from the blend and loop lengths in the content
 * below.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_controller.h"
#include "platform/anim/bone_attachment.h"
#include "platform/model/model.h"
#include "platform/resource/resources.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

// The puppet's arm hangs from its body, so turning or moving the body carries arm_r along.
constexpr const char* kModels = R"(
test_puppet:
  bones: {body: {at: [0, 1, 0]}, arm_r: {at: [1, 1, 0], parent: body}}
  parts: [{box: 1}]
)";

// The order of the states is their rank: an earlier one may interrupt a later one, and idle, which
// has no condition, comes last as the fallback. The overlay is laid over the chosen state and
// touches arm_r alone.
constexpr const char* kControllers = R"(
test_puppet:
  states:
    death: {trigger: death, hold: true, keys: {body.move: [0, -1]}}
    attack: {trigger: attack, events: {hit: 0.5}}
    take: {trigger: take, until: move}
    move: {when: move, blend: 0.2, events: {step: [0, 0.5]}, keys: {body.move: 2, arm_r: 30}}
    bow: {when: bow, blend: 0, keys: {body: [[0, 90, 0]], arm_r.move: [0, 1], arm_l.move: alternate}}
    idle: {}
  overlay:
    carry: {when: carry, keys: {arm_r: -90}}
test_pulse:
  states:
    gain: {trigger: gain, blend: 0, keys: {object.scale: [1, 2, 1]}}
    idle: {blend: 0}
)";

class AnimatorTest : public SceneFixture {
protected:
    AnimatorTest() {
        Resources::Provide("models/test.yaml", kModels);
        Resources::Provide("animations/test.yaml", kControllers);
        puppet = &Spawn(
            "{model: test_puppet, Animator: {controller: test_puppet}, children: {Tool: {position: [0, 0, "
            "1], model: test_puppet, BoneAttachment: {bone: arm_r}}}}");
        animator = puppet->GetComponent<Animator>();
        // A space follows each name, so the expected strings end in one too.
        animator->onEvent.Connect(animator, [this](const std::string& name) { events += name + " "; });
    }

    // The pose is indexed by bone, so the name is first turned into an index by the same model.
    Transform Posed(std::string_view bone) const {
        const Model& model = Model::Get("test_puppet");
        return animator->Pose(model)[model.FindBone(bone)];
    }

    SceneObject* puppet;
    Animator* animator;
    std::string events;
};

TEST_F(AnimatorTest, BooleansFadeBetweenStatesAndTheOverlayTakesOnlyItsBones) {
    animator->SetBool("move", true);
    // A parameter that the controller does not mention is accepted and changes nothing.
    animator->SetBool("unheard_of", true);
    Step(0.1f);
    EXPECT_EQ(animator->StateName(), "move");
    // The state is already move, but 0.1 of the 0.2 second blend has passed, so the body is
    // halfway from 0 to 2.
    EXPECT_NEAR(Posed("body").position.y, 1, 1e-3);
    animator->SetBool("carry", true);
    RunFor(0.3f);
    EXPECT_NEAR(Posed("body").position.y, 2, 1e-3);
    // The overlay replaces the 30 degrees that move gives the arm, while the body stays at 2; once
    // carry ends, the arm goes back to 30.
    EXPECT_LT(Angle(Posed("arm_r").rotation, Quaternion::Euler({-90, 0, 0})), 0.1f);
    animator->SetBool("carry", false);
    RunFor(0.3f);
    EXPECT_LT(Angle(Posed("arm_r").rotation, Quaternion::Euler({30, 0, 0})), 0.1f);
}

TEST_F(AnimatorTest, AOneShotYieldsOnlyToEarlierStatesAndItsOwnConditions) {
    animator->SetTrigger("take");
    Step();
    // The attack stands before take in the list and so cuts it short; the take and the move that
    // follow must wait.
    animator->SetTrigger("attack");
    Step();
    animator->SetTrigger("take");
    animator->SetBool("move", true);
    RunFor(0.9f);
    EXPECT_EQ(animator->StateName(), "attack");
    RunFor(0.2f);
    // The hit at half of the attack fires once, and move then fires its step at 0 as it begins.
    EXPECT_EQ(events, "hit step ");

    animator->SetBool("move", false);
    animator->SetTrigger("take");
    Step();
    EXPECT_EQ(animator->StateName(), "take");
    animator->SetBool("move", true);
    Step();
    // Although move comes after take, it may end it, because take says `until: move`.
    EXPECT_EQ(animator->StateName(), "move");
}

TEST_F(AnimatorTest, DeathIsHeldUntilARestart) {
    animator->SetBool("carry", true);
    Step();
    animator->SetTrigger("death");
    RunFor(2);
    animator->SetTrigger("attack");
    animator->SetBool("move", true);
    RunFor(1);
    // Death also silences the overlay, even though carry is still true.
    EXPECT_FALSE(animator->IsPlaying("carry"));
    EXPECT_NEAR(Posed("body").position.y, -1, 1e-3);
    animator->Restart();
    // Restart leads to idle at once, although move was set to true before it.
    EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, EventsKeepCountAtAnySpeedAndStopWithIt) {
    animator->SetBool("move", true);
    animator->speed = 22;
    Step(0.1f);
    // At speed 22 a step of 0.1 covers 2.2 loops, which pass the steps at 0, 0.5, 1, 1.5 and 2,
    // five in all.
    EXPECT_EQ(std::exchange(events, {}), "step step step step step ");
    animator->speed = 0;
    RunFor(1);
    animator->speed = 1;
    animator->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(events, "");
    // The 0.2 left over from 2.2 loops is still there, since neither speed 0 nor a disabled
    // animator moves it on.
    EXPECT_NEAR(animator->Progress(), 0.2f, 1e-3);
}

TEST_F(AnimatorTest, AListenerMayStopAnimatorsAndContentMayWireEvents) {
    SceneObject& other = Spawn("Animator: {controller: test_puppet, onEvent: Animator.SetTrigger(death)}");
    // The listener switches off and destroys the object whose animator is still emitting, which
    // the animator has to survive. The other animator gets its listener from content: its own hit
    // sets off death.
    animator->onEvent.Connect(animator, [&] {
        puppet->SetActive(false);
        puppet->Destroy();
    });
    animator->SetTrigger("attack");
    other.GetComponent<Animator>()->SetTrigger("attack");
    RunFor(0.6f);
    EXPECT_EQ(other.GetComponent<Animator>()->StateName(), "death");
}

TEST_F(AnimatorTest, AnAttachmentFollowsItsBoneOnlyWhenSeen) {
    SceneObject& tool = *puppet->FindChild("Tool");
    puppet->SetPosition({10, 0, 0});
    animator->Play("bow", 0.5f);
    EXPECT_NEAR(Posed("arm_l").position.y, 0, 1e-3) << "half a loop behind the right arm";
    // Half a loop into bow, arm_r is raised by 1 and the body is turned by 90 degrees. The arm's
    // (1, 1, 0) from the body becomes (0, 1, -1), the tool's (0, 0, 1) becomes (1, 0, 0), and with
    // the body at (0, 1, 0) and the puppet at (10, 0, 0) that makes (11, 2, -1).
    const Vector3 expected{11, 2, -1};
    EXPECT_LT(Distance(tool.GetComponent<BoneAttachment>()->Locate().position, expected), 1e-3);
    BoneAttachment::PlaceAll([](Vector3) { return false; });
    // Locate worked out the place without moving the tool, and PlaceAll leaves it alone when its
    // test says no.
    EXPECT_GT(Distance(tool.Position(), expected), 1);
    BoneAttachment::PlaceAll([](Vector3) { return true; });
    EXPECT_LT(Distance(tool.Position(), expected), 1e-3);
}

TEST_F(AnimatorTest, AControllerCanMoveAPlainObjectAndPutsItBack) {
    SceneObject& icon = Spawn("{scale: [3, 3, 3], Animator: {controller: test_pulse}}");
    icon.GetComponent<Animator>()->SetTrigger("gain");
    RunFor(0.5f);
    // The keys multiply the object's own scale: 3 times 2 at the middle of the pulse.
    EXPECT_NEAR(icon.Local().scale.x, 6, 0.05f);
    RunFor(0.7f);
    // Compared exactly, because the original scale must be put back and not merely approached.
    EXPECT_EQ(icon.Local().scale.x, 3);
}

TEST_F(AnimatorTest, BrokenControllersAreRefused) {
    // Each entry has a single mistake, such as an event at 2, beyond the end of the loop at 1, or
    // key times that run backwards from 0.5 to 0.2.
    for (const std::string states :
         {"a: {when: x}", "a: {}, b: {}", "a: {length: 0}", "a: {like: a}", "a: {events: {hit: 2}}",
          "a: {keys: {arm.spin: 1}}", "a: {keys: {arm_l: mirror}}", "a: {keys: {arm: {0.5: 1, 0.2: 2}}}"}) {
        const Node entry = Node::Parse("states: {" + states + "}", "broken.yaml");
        EXPECT_THROW(AnimationController{entry}, ContentError) << states;
    }
}

}  // namespace
}  // namespace Marrowvale
