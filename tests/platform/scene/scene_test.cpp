/*
 * Runs scenes frame by frame and compares the order of component callbacks with an exact expected
 * text. Witness components append their object's name and the step to the shared string `trace`,
 * and TakeTrace empties it on reading, so an expectation covers just what came since the last one.
 * Tests build objects from scene text or through AddWitness, then move time on with Step or
 * RunFor.
 */
#include "platform/resource/classes.h"
#include "platform/resource/resources.h"
#include "platform/scene/registered.h"
#include "platform/scene/scene_load.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Witness : public Component, public Registered<Witness> {
public:
    Routine CountSlowly() {
        Note("one");
        co_await Wait::Seconds(0.5f);
        Note("two");
        co_await Wait::EndOfFrame();
        Note("three");
        // Passes once `on_update` is empty. A test that sets the callback parks the routine here,
        // and assigning null lets it go on.
        const Wait released = Wait::Until([this] { return !on_update; });
        co_await released;
        Note("four");
    }

    std::function<void()> on_update;
    std::function<void()> on_destroy;

private:
    void Note(const char* step) const { trace += Object().name + "." + step + " "; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { on_update ? on_update() : Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (on_destroy) on_destroy();
    }
};

class Steward : public Component, public Singleton<Steward> {};

class StewardSeeker : public Component {
    void OnCreate() override { trace += Steward::Get() ? "found " : "missed "; }
};

class SceneTest : public SceneFixture {
protected:
    // Scene text refers to these classes by name. The trace is global and would otherwise carry
    // notes over from another test.
    SceneTest() {
        Classes::Register<Witness>();
        Classes::Register<Steward>();
        Classes::Register<StewardSeeker>();
        trace.clear();
    }

    static Witness& AddWitness(std::string name, SceneObject* parent = nullptr) {
        return Scene::Create(std::move(name), parent).AddComponent<Witness>();
    }
};

TEST_F(SceneTest, StepsRunInOrderAndWaitForActivation) {
    SceneObject& a =
        Spawn("{name: a, Witness: {}, children: {b: {Witness: {}}, c: {active: false, Witness: {}}}}");
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    EXPECT_EQ(Witness::GetAll().size(), 2u);
    Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");

    a.FindChild("c")->SetActive(true);
    a.FindChild("b")->SetActive(false);
    // Destroy only marks a: the next frame still starts c and updates both a and c. Then the
    // disables come before the destroys, and b, disabled already, gets no second disable.
    a.Destroy();
    Step();
    EXPECT_EQ(TakeTrace(),
              "c.create c.enable b.disable c.start a.update c.update a.disable c.disable a.destroy b.destroy "
              "c.destroy ");
    EXPECT_TRUE(Witness::GetAll().empty());
}

TEST_F(SceneTest, SwitchingOffAndOnWithinAFrameKeepsThePlaceInLine) {
    Witness& a = AddWitness("a");
    Witness& b = AddWitness("b");
    AddWitness("c");
    a.on_update = [&] { b.SetEnabled(false), b.SetEnabled(true); };
    Step();
    EXPECT_TRUE(TakeTrace().ends_with("b.disable b.enable b.update c.update "));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndMayCascade) {
    const Ref<Witness> killer = &AddWitness("killer");
    const Ref<Witness> victim = &AddWitness("victim");
    const Ref<Witness> child = &AddWitness("child", &victim->Object());
    killer->on_update = [&] {
        child->Object().Destroy();
        victim->Object().Destroy();
        victim->Object().Destroy();
        EXPECT_TRUE(victim);
    };
    // Runs while victim is being taken down. The child must go even when moved out from under
    // victim, the orphan is born below an object that is going, and killer is first condemned
    // here. One Step has to clear them all.
    victim->on_destroy = [&] {
        EXPECT_TRUE(child);
        child->Object().SetParent(nullptr);
        AddWitness("orphan", &victim->Object());
        killer->Object().Destroy();
    };
    Step();
    EXPECT_FALSE(killer || victim || child);
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(SceneTest, DelayedDestructionCountsFrameTime) {
    const Ref<SceneObject> object = &Scene::Create("fuse");
    object->Destroy(0.5f);
    RunFor(0.5f - kFrame);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, ARegistryMayGrowWhileItIsWalked) {
    AddWitness("first");
    int walked = 0;
    // Each pass adds one witness until the 100th, which adds none, so the walk must reach 99
    // objects that did not exist when it began.
    for (const Witness* witness : Witness::GetAll()) {
        if (++walked < 100) AddWitness("more", &witness->Object());
    }
    EXPECT_EQ(walked, 100);
}

TEST_F(SceneTest, NearestIsStrictAndKeepsTheFirstOfATie) {
    Witness& first = AddWitness("first");
    first.Object().SetPosition({3, 0, 0});
    AddWitness("second").Object().SetPosition({0, 3, 0});
    const auto any = [](const Witness&) { return true; };
    // Both stand 3 from the origin. A limit of 4 lets in both and the tie goes to the first; a
    // limit of 3 lets in neither, since the distance must be below it.
    EXPECT_EQ(FindNearest(Witness::GetAll(), {}, 4, any), &first);
    EXPECT_EQ(FindNearest(Witness::GetAll(), {}, 3, any), nullptr);
}

TEST_F(SceneTest, RoutinesWaitAndEndWithTheirOwner) {
    Witness& patient = AddWitness("patient");
    Witness& doomed = AddWitness("doomed");
    patient.on_update = doomed.on_update = [] {};
    const RoutineHandle finishing = patient.StartRoutine(patient.CountSlowly());
    const RoutineHandle orphaned = doomed.StartRoutine(doomed.CountSlowly());
    patient.StartRoutine(patient.CountSlowly()).Stop();
    // Gone after 0.2 s, well inside the routine's wait of 0.5 s, so `orphaned` has to end with its
    // owner and not by running out.
    doomed.Object().Destroy(0.2f);
    RunFor(0.5f - kFrame);
    EXPECT_FALSE(orphaned.IsRunning());

    trace.clear();
    RunFor(0.1f);
    EXPECT_EQ(TakeTrace(), "patient.two patient.three ");
    patient.on_update = nullptr;
    Step();
    EXPECT_EQ(TakeTrace(), "patient.update patient.four ");
    EXPECT_FALSE(finishing.IsRunning());
}

TEST_F(SceneTest, AHoldStandsAllButOneBranchStillUntilReleasedOrGone) {
    Witness& world = AddWitness("world");
    Witness& window = AddWitness("window");
    Witness& button = AddWitness("button", &window.Object());
    const Ref<SceneObject> doomed = &Scene::Create("doomed");
    doomed->Destroy(0.5f);
    world.StartRoutine(world.CountSlowly());
    Step();
    TakeTrace();

    Scene::Hold(window.Object());
    EXPECT_TRUE(Scene::IsHeld(world) && !Scene::IsHeld(button));
    const double still = Scene::Now();
    RunFor(10);
    EXPECT_EQ(TakeTrace().find("world."), std::string::npos) << "neither its update nor its routine runs";
    EXPECT_NEAR(Scene::Now(), still, 1e-6);
    EXPECT_TRUE(doomed);
    Step();
    EXPECT_EQ(TakeTrace(), "window.update button.update ");

    // The half second runs on from where the hold found it: the held frames counted for nothing.
    Scene::Release();
    // One frame passed before the hold, so these 28 make 29 and the next Step is the 30th, which
    // completes the half second.
    RunFor(28 * kFrame);
    EXPECT_EQ(TakeTrace().find("world.two"), std::string::npos);
    EXPECT_TRUE(doomed);
    Step();
    EXPECT_EQ(TakeTrace(), "world.update window.update button.update world.two world.three ");
    EXPECT_FALSE(doomed);
    Scene::Hold(button.Object());
    button.Object().Destroy();
    Step();
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "world.update window.update world.four ") << "a hold ends with what it kept";
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& cart = Spawn("{position: [10, 0, 0], rotation: 90, scale: 2}");
    SceneObject& jar = Spawn("{position: [12, 0, 0]}");
    jar.SetParent(&cart);
    // The jar is (2, 0, 0) away from the cart; turned back by the cart's 90 degrees and divided by
    // its scale of 2, that is (0, 0, 1).
    EXPECT_LT(Distance(jar.Local().position, {0, 0, 1}), 1e-5f);
    // Position and rotation are reset but the scale of 2 stays, which puts the jar at (0, 0, 2).
    cart.SetPose({}, {});
    EXPECT_LT(Distance(jar.Position(), {0, 0, 2}), 1e-5f);
    // The jar is already below the cart, so this would close a ring and must change nothing.
    cart.SetParent(&jar);
    EXPECT_EQ(cart.Parent(), nullptr);
}

TEST_F(SceneTest, LoadingReplacesAllButKeptObjects) {
    // Seeker is listed before Steward yet looks for it in OnCreate, so the singleton has to be
    // findable by then.
    Resources::Provide("scenes/next.yaml", "children: {Seeker: {StewardSeeker: {}}, Steward: {Steward: {}}}");
    const Ref<SceneObject> dropped = &Scene::Create("dropped");
    const Ref<SceneObject> kept = &Scene::Create("kept");
    kept->KeepAcrossScenes();

    EXPECT_FALSE(Scene::Load("../scenes/next"));
    EXPECT_TRUE(Scene::Load("next"));
    EXPECT_TRUE(dropped);
    Step();
    EXPECT_EQ(Scene::Name(), "next");
    EXPECT_TRUE(kept && !dropped);
    EXPECT_EQ(TakeTrace(), "found ");
    Scene::Clear();
    EXPECT_EQ(Steward::Get(), nullptr);
}

TEST_F(SceneTest, ABackgroundLoadChangesNothingUntilActivated) {
    Resources::Provide("scenes/next.yaml", "children: {w: {Witness: {}}}");
    SceneLoad load("next");
    for (float before = 0; !load.IsReady(); before = load.Progress()) {
        load.Advance();
        Step();
        ASSERT_GE(load.Progress(), before);
    }
    EXPECT_EQ(Scene::Name() + TakeTrace(), "");
    load.Activate();
    // The new object is created and started in this frame, but its first update is left for a
    // later one.
    Step();
    EXPECT_EQ(TakeTrace(), "w.create w.enable w.start ");
}

}  // namespace
}  // namespace Marrowvale
