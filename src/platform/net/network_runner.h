#pragma once

#include <deque>
#include <map>

#include "platform/base/signal.h"
#include "platform/net/link.h"
#include "platform/net/network_object.h"

namespace Marrowvale {

class Template;

enum class NetworkMode { AutoHostOrClient, Host, Client };

/// This program's part in a shared session. The host runs a fixed tick on everyone's input and sends the
/// result; a client sends its input and shows what comes back. Spawned objects become the runner's children.
/// The session ends when the runner is disabled.
class NetworkRunner final : public Component {
public:
    static constexpr float kTickSeconds = 1.0f / 60;
    /// A peer that says nothing for this long is gone.
    static constexpr float kSilenceSeconds = 5;
    static constexpr std::size_t kMostClients = 15;

    enum class State { Off, Connecting, Hosting, Joined };

    void Describe(Fields& fields) override;

    /// Joins or hosts the session of that name in the running scene, at `NetSettings`. It takes some frames;
    /// a failure is logged and leaves the runner `Off`.
    void StartGame(NetworkMode mode, const std::string& session_name);
    void Shutdown();

    State GetState() const { return state; }
    PlayerId LocalPlayer() const { return local_player; }

    /// On the host only. Null unless `source` is one of the `templates` and has a `NetworkObject`.
    NetworkObject* Spawn(Template& source, Vector3 position, Quaternion rotation, PlayerId input_authority);
    void Despawn(NetworkObject& object);

    /// All that can be spawned. A host names one by its place here, so it cannot make a client build anything
    /// else.
    std::vector<Template*> templates;

    Signal<InputRecord*> onInput;  // to fill in, once a tick
    // On the host only, for its own player too.
    Signal<PlayerId> onPlayerJoined;
    Signal<PlayerId> onPlayerLeft;

private:
    struct Client {
        PlayerId player = kNoPlayer;  // until it has said hello
        double last_heard = 0;
        std::deque<InputRecord> inputs;
    };

    void OnUpdate() override;
    void OnDisable() override { Shutdown(); }

    void Dial();
    bool TryToHost();
    void GiveUpOnHost();
    InputRecord LocalInput() const;
    NetworkObject* Build(const Packets::ObjectState& wanted);

    void HandleAsHost(const Link::Event& event);
    void Receive(Link::Peer peer, const Packets::Packet& packet);
    void Dismiss(Link::Peer peer);
    void TickAsHost();

    void HandleAsClient(const Link::Event& event);
    void Show(const Packets::Snapshot& snapshot);

    State state = State::Off;
    NetworkMode mode = NetworkMode::AutoHostOrClient;
    std::string session;
    std::unique_ptr<Link> link;
    int dials_left = 0;
    double host_last_heard = 0;
    float untimed_seconds = 0;  // frame time that no tick has used yet
    PlayerId local_player = kNoPlayer;
    PlayerId last_player = kNoPlayer;
    std::uint32_t last_object = 0;
    std::map<Link::Peer, Client> clients;
    std::map<std::uint32_t, Ref<NetworkObject>> objects;
};

}  // namespace Marrowvale
