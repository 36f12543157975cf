/*
 * Runs several network peers inside one program and compares what each of them sees. The fixture
 * starts a scene whose runner becomes the host, and further runners then dial it over loopback and
 * keep their avatars under their own objects. For misbehaviour that a runner would not produce, a
 * bare link sends hand-made packets. The tests cover shared movement and attacks, departures, and
 * input that the host must ignore.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "army/network/multi_player_basic_spawner.h"
#include "army/network/network_input_data.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/scene/registered.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

using State = NetworkRunner::State;

/// Tests run side by side, so each meets at a port that the system says is free.
std::uint16_t FreePort() {
    // The address leaves the port at zero, which makes bind choose a free one, and getsockname
    // then reads the choice back. The probe is closed before returning so that the host can bind
    // the same port.
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

/// The scene's own peer is played by keys and mouse. The others stand for further programs: each has its own
/// socket and its own avatars, and shares only the frame.
class Network : public Playtest {
protected:
    // The port has to be set before Start, because the scene's runner begins to host from these
    // settings.
    Network() {
        NetSettings::Get().port = FreePort();
        Start("Network_Test");
        host = Scene::Find<NetworkRunner>();
        WaitUntil("this program to become the host", [&] { return host->GetState() == State::Hosting; });
    }

    // Returns without waiting for an outcome, so a test can also follow a dial that is refused.
    // The guest takes the host's templates before it starts.
    NetworkRunner& Dial(const std::string& session = MultiPlayerBasicSpawner::kSessionName) {
        auto& guest = Scene::Create("Guest").AddComponent<NetworkRunner>();
        guest.templates = host->templates;
        guest.StartGame(NetworkMode::AutoHostOrClient, session);
        return guest;
    }

    NetworkRunner& Join() {
        NetworkRunner& guest = Dial();
        WaitUntil("a guest to join", [&] { return guest.GetState() == State::Joined; });
        return guest;
    }

    static std::vector<NetworkObject*> SeenBy(const NetworkRunner& peer) {
        return peer.Object().GetComponentsInChildren<NetworkObject>();
    }
    // Finds the owner's avatar in the viewer's copy of the world, by the player whose input drives
    // it.
    static NetworkObject& AvatarOf(const NetworkRunner& owner, const NetworkRunner& viewer) {
        return *FindFirst(SeenBy(viewer), [&](const NetworkObject& avatar) {
            return avatar.InputAuthority() == owner.LocalPlayer();
        });
    }

    /// A bare connection that says only what the test makes it say.
    std::unique_ptr<Link> Intrude(const Packets::Hello& hello) {
        // The hello goes out only after the link has reported its first event. The caller must
        // hold on to the returned link, as dropping it destroys the connection's end here.
        std::unique_ptr<Link> link = Link::Dial(NetSettings::Get());
        WaitUntil("a connection", [&] { return link->Poll().has_value(); });
        link->Send(Link::kHost, Packets::Encode(hello), Link::Delivery::Certain);
        Wait(0.2f);
        return link;
    }
    static std::string Session() {
        return std::string(MultiPlayerBasicSpawner::kSessionName) + "/Network_Test";
    }

    NetworkRunner* host = nullptr;
};

TEST_F(Network, AHostAndTwoClientsSeeTheSameMovementAndAttack) {
    NetworkRunner& first = Join();
    NetworkRunner& second = Join();
    NetworkInputData steering{.m_InputAxis = {-1, 0, 0}};
    // The handler reads steering by reference, so later assignments to it change what this guest
    // sends.
    first.onInput.Connect(&first, [&](InputRecord* input) { *input = steering.ToRecord(); });
    Hold(Key::D, 1);
    // The guest stops here too, and the wait lets the last movement reach all three peers before
    // positions are compared.
    steering = {};
    Wait(0.5f);

    const NetworkRunner* peers[] = {host, &first, &second};
    for (const NetworkRunner* viewer : peers) {
        ASSERT_EQ(SeenBy(*viewer).size(), 3u);
        EXPECT_NEAR(AvatarOf(*host, *viewer).Position().x, 4, 0.5f);
        EXPECT_NEAR(AvatarOf(first, *viewer).Position().x, -4, 0.5f);
        EXPECT_EQ(AvatarOf(second, *viewer).Position().Flat(), Vector3{});
        // Exact, unlike the checks above: a viewer must hold the host's very position, not one of
        // its own reckoning.
        EXPECT_EQ(AvatarOf(first, *viewer).Position(), AvatarOf(first, *host).Position());
    }

    steering.MainAttack = ButtonBit(InputButtons::MainAttack);
    frame_time = 1.0f / 144;  // most frames have no tick now, and the click must still count
    ClickScreen({900, 600});
    Wait(0.15f);
    // Nine pairs are checked. The host clicked and the first guest sent the attack bit, so only
    // the second guest's avatar stays idle, in each view.
    for (const NetworkRunner* viewer : peers) {
        for (const NetworkRunner* owner : peers) {
            EXPECT_EQ(AvatarOf(*owner, *viewer).GetComponent<Animator>()->IsPlaying("attack"),
                      owner != &second);
        }
    }
    Shot("courtyard");
}

TEST_F(Network, WhoeverLeavesOrFallsSilentIsDespawned) {
    NetworkRunner& staying = Join();
    NetworkRunner& leaving = Join();
    // Nothing polls or sends on this link after its hello, so to the host it is a player who has
    // fallen silent.
    const std::unique_ptr<Link> killed = Intrude({.session = Session()});
    // The host, the two guests and the silent link make four. The shutdown brings this to three at
    // once, and the silence to two only after its full term.
    EXPECT_EQ(SeenBy(staying).size(), 4u);

    leaving.Shutdown();
    Wait(0.2f);
    EXPECT_EQ(SeenBy(staying).size(), 3u);
    Wait(NetworkRunner::kSilenceSeconds);
    EXPECT_EQ(SeenBy(staying).size(), 2u);

    host->Shutdown();
    Wait(0.2f);
    EXPECT_EQ(staying.GetState(), State::Off);
    EXPECT_TRUE(SeenBy(staying).empty());
    EXPECT_TRUE(Logged("is gone"));
}

TEST_F(Network, StrangersAndRubbishChangeNothing) {
    NetworkRunner& stranger = Dial("another game");
    // The result is not kept, so this link is gone as soon as it has sent its hello.
    Intrude({.version = Packets::kProtocolVersion + 1, .session = Session()});
    WaitUntil("the stranger to give up", [&] { return stranger.GetState() == State::Off; });
    EXPECT_TRUE(Logged("could not be started"));
    EXPECT_EQ(SeenBy(*host).size(), 1u);

    // This hello is valid, so the rogue is let in and the rubbish comes from an accepted player.
    const std::unique_ptr<Link> rogue = Intrude({.session = Session()});
    const Packets::Bytes walk = Packets::Encode(NetworkInputData{.m_InputAxis = {1, 0, 0}}.ToRecord());
    std::vector<Packets::Bytes> rubbish{
        Packets::Encode(NetworkInputData{.m_InputAxis = {std::nanf(""), 0, 0}}.ToRecord()),
        Packets::Encode(Packets::Snapshot{1, {{.id = 1, .position = {5, 0, 5}}}}),
        Packets::Encode(Packets::Hello{.session = Session()}),
    };
    Random random(options.seed);
    // Adds each cut of the walk packet, from empty to one byte short, and beside each a block of
    // random bytes. The seed makes a failing run repeatable.
    for (auto end = walk.begin(); end != walk.end(); ++end) {
        rubbish.emplace_back(walk.begin(), end);
        for (std::uint8_t& byte : rubbish.emplace_back(random.Range(1, 80)))
            byte = static_cast<std::uint8_t>(random.Next());
    }
    for (const Packets::Bytes& bytes : rubbish) rogue->Send(Link::kHost, bytes, Link::Delivery::Certain);
    Wait(0.5f);
    // Two avatars mean that the repeated hello brought no second one and that the rogue still has
    // its own.
    ASSERT_EQ(SeenBy(*host).size(), 2u);
    for (const NetworkObject* avatar : SeenBy(*host)) EXPECT_EQ(avatar->Position().Flat(), Vector3{});

    // The same connection is heard when it speaks properly, and moves its own avatar alone.
    rogue->Send(Link::kHost, walk, Link::Delivery::Certain);
    Wait(0.5f);
    EXPECT_EQ(SeenBy(*host)[0]->Position().x, 0);
    EXPECT_GT(SeenBy(*host)[1]->Position().x, 1);
}

}  // namespace
}  // namespace Marrowvale
