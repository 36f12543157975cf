/*
 * Runs one end of a shared session, as its host or as a client. A frame first takes the link's
 * events, then checks whether the host has gone silent, then runs as many fixed ticks as the
 * elapsed time covers. A host's tick feeds one queued input per client to the objects and sends a
 * snapshot to the clients that have a player. A client's tick sends its local input, and the
 * snapshots that arrive build, update and remove its objects. Before the first snapshot, a failed
 * dial leads to an attempt to host, where the mode allows it, or to the next dial.
 */
#include "platform/net/network_runner.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale {

namespace {

// With four dials, a client that gets no answer gives up after about 3 seconds.
constexpr float kDialSeconds = 0.75f;
constexpr int kDials = 4;
constexpr int kMostEventsPerFrame = 1024;  // a flood must not hold up the frame
// At 60 ticks a second this is 0.2 seconds of input, the most that a client's queue can lag
// behind.
constexpr std::size_t kMostQueuedInputs = 12;

std::string Where() {
    return fmt::format("{}:{}", NetSettings::Get().address, NetSettings::Get().port);
}

}  // namespace

void NetworkRunner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("templates", templates);
    fields.Check(std::ranges::count(templates, nullptr) == 0, "templates", "a list of templates");
}

void NetworkRunner::StartGame(NetworkMode new_mode, const std::string& session_name) {
    Shutdown();
    mode = new_mode;
    // The host turns away a hello with another session text, so the scene's name in it keeps
    // players of different scenes apart.
    session = session_name + "/" + Scene::Name();
    // A pure host has no dials: if it cannot listen, the call to Dial below finds none left, logs
    // the failure and leaves the runner Off.
    dials_left = mode == NetworkMode::Host ? 0 : kDials;
    if (mode != NetworkMode::Host || !TryToHost()) Dial();
}

void NetworkRunner::Shutdown() {
    // The map is emptied before the loop, so code that runs during a destruction cannot change it
    // under the iteration.
    for (const auto& [id, object] : std::exchange(objects, {})) {
        if (object) object->Object().Destroy();
    }
    clients.clear();
    link.reset();
    local_player = kNoPlayer;
    state = State::Off;
}

void NetworkRunner::Dial() {
    link = dials_left-- > 0 ? Link::Dial(NetSettings::Get()) : nullptr;
    state = link ? State::Connecting : State::Off;
    host_last_heard = Time::Now();
    if (!link) Log::Error("The network session at " + Where() + " could not be started");
}

bool NetworkRunner::TryToHost() {
    link = Link::Listen(NetSettings::Get(), kMostClients);
    if (!link) return false;
    state = State::Hosting;
    // The numbers start at 1, since 0 is kNoPlayer, and go on rising because Shutdown does not
    // reset the counter.
    local_player = ++last_player;
    onPlayerJoined.Emit(local_player);
    return true;
}

// When two programs start together, the one that finds the port taken dials the other again.
void NetworkRunner::GiveUpOnHost() {
    // Only a client that has already seen a snapshot ends here; one that is still connecting goes
    // on to host or dial again.
    if (state == State::Joined) {
        Log::Error("The host at " + Where() + " is gone");
        Shutdown();
    } else if (mode == NetworkMode::Client || !TryToHost()) {
        Dial();
    }
}

void NetworkRunner::OnUpdate() {
    // Handling an event can shut the runner down or replace the link, so the link is tested again
    // on every round.
    for (int i = 0; link && i < kMostEventsPerFrame; ++i) {
        const std::optional<Link::Event> event = link->Poll();
        if (!event) break;
        state == State::Hosting ? HandleAsHost(*event) : HandleAsClient(*event);
    }
    // Dial starts this clock and the connection restarts it, so the wait for the first snapshot
    // after the hello gets its own 0.75 seconds.
    const float patience = state == State::Connecting ? kDialSeconds : kSilenceSeconds;
    if (link && state != State::Hosting && Time::HasReached(host_last_heard + patience)) GiveUpOnHost();

    // A frame of 0.04 seconds covers 2.4 ticks: two run and the rest is carried over. Time is used
    // up in the other states too, so no backlog of ticks is waiting when a session begins.
    for (untimed_seconds += Time::Delta(); untimed_seconds >= kTickSeconds; untimed_seconds -= kTickSeconds) {
        if (state == State::Hosting) TickAsHost();
        if (state == State::Joined)
            link->Send(Link::kHost, Packets::Encode(LocalInput()), Link::Delivery::Certain);
    }
}

InputRecord NetworkRunner::LocalInput() const {
    InputRecord input;
    // With no listener the record stays all zeros, which still counts as an input and not as a
    // missing one.
    onInput.Emit(&input);
    return input;
}

NetworkObject* NetworkRunner::Spawn(Template& source, Vector3 position, Quaternion rotation,
                                    PlayerId input_authority) {
    if (state != State::Hosting) return nullptr;
    // A source that is not listed gets the list's size as its kind, which Build refuses.
    const auto kind = static_cast<std::uint32_t>(std::ranges::find(templates, &source) - templates.begin());
    return Build({++last_object, kind, input_authority, position, rotation});
}

NetworkObject* NetworkRunner::Build(const Packets::ObjectState& wanted) {
    // On a client the kind comes from the host, so it is checked before it is used as an index.
    if (wanted.kind >= templates.size()) return nullptr;
    SceneObject& made =
        Scene::Instantiate(*templates[wanted.kind], wanted.position, wanted.rotation, {&Object()});
    auto* object = made.GetComponent<NetworkObject>();
    if (!object) {
        made.Destroy();
        return nullptr;
    }
    object->id = wanted.id;
    object->kind = wanted.kind;
    object->input_authority = wanted.input_authority;
    return objects[wanted.id] = object;
}

void NetworkRunner::Despawn(NetworkObject& object) {
    // Clients learn of this by omission: once a snapshot no longer lists the id, Show despawns
    // their copy.
    objects.erase(object.id);
    object.Object().Destroy();
}

void NetworkRunner::HandleAsHost(const Link::Event& event) {
    if (event.kind == Link::Event::Kind::Connected) {
        // The silence limit runs from the connection, so a peer that never says hello is dismissed
        // as well.
        clients[event.peer] = {.last_heard = Time::Now()};
    } else if (event.kind == Link::Event::Kind::Disconnected) {
        Dismiss(event.peer);
    } else if (const auto packet = Packets::Decode(event.bytes); packet && clients.contains(event.peer)) {
        Receive(event.peer, *packet);
    }
}

// An input names no player: it belongs to the connection that it came by.
void NetworkRunner::Receive(Link::Peer peer, const Packets::Packet& packet) {
    Client& client = clients[peer];
    // The first packet must be a matching hello, or the connection ends. From then on only inputs
    // count, and only they renew last_heard.
    if (client.player == kNoPlayer) {
        const auto* hello = std::get_if<Packets::Hello>(&packet);
        if (!hello || hello->version != Packets::kProtocolVersion || hello->session != session) {
            Dismiss(peer);
            return;
        }
        client.player = ++last_player;
        onPlayerJoined.Emit(last_player);
    } else if (const auto* input = std::get_if<InputRecord>(&packet)) {
        client.last_heard = Time::Now();
        // A thirteenth input pushes out the oldest, so a client that sends too fast loses stale
        // inputs and does not fall further behind.
        if (client.inputs.size() == kMostQueuedInputs) client.inputs.pop_front();
        client.inputs.push_back(*input);
    }
}

void NetworkRunner::Dismiss(Link::Peer peer) {
    link->Drop(peer);
    const auto gone = clients.extract(peer);
    // A peer that never got a player leaves without a signal, as it joined without one.
    if (gone && gone.mapped().player != kNoPlayer) onPlayerLeft.Emit(gone.mapped().player);
}

void NetworkRunner::TickAsHost() {
    std::map<PlayerId, InputRecord> inputs{{local_player, LocalInput()}};
    std::vector<Link::Peer> silent;
    for (auto& [peer, client] : clients) {
        // Dismiss erases from the map that this loop walks, so the silent peers are gathered here
        // and dismissed afterwards.
        if (Time::HasReached(client.last_heard + kSilenceSeconds)) silent.push_back(peer);
        if (client.inputs.empty()) continue;
        // Inputs are queued only after the hello, so this never files one under kNoPlayer.
        inputs[client.player] = client.inputs.front();
        client.inputs.pop_front();
    }
    for (const Link::Peer peer : silent) Dismiss(peer);

    Packets::Snapshot snapshot;
    for (const auto& [id, object] : std::map(objects)) {  // a copy, since a tick may spawn and despawn
        if (!object) continue;
        const auto input = inputs.find(object->input_authority);
        object->Tick(input == inputs.end() ? nullptr : &input->second);
        // Captured right after its own tick, in order of id, so what a later object changes in
        // this one shows in the next snapshot.
        snapshot.objects.push_back(object->Capture());
    }
    for (const auto& [peer, client] : clients) {
        // The clients' snapshots differ in this field alone, and it is how a client learns its own
        // number.
        snapshot.receiver = client.player;
        if (client.player != kNoPlayer)
            link->Send(peer, Packets::Encode(snapshot), Link::Delivery::LatestOnly);
    }
}

void NetworkRunner::HandleAsClient(const Link::Event& event) {
    if (event.kind == Link::Event::Kind::Connected) {
        host_last_heard = Time::Now();
        link->Send(Link::kHost, Packets::Encode(Packets::Hello{.session = session}), Link::Delivery::Certain);
    } else if (event.kind == Link::Event::Kind::Disconnected) {
        GiveUpOnHost();
    } else if (const auto packet = Packets::Decode(event.bytes)) {
        if (const auto* snapshot = std::get_if<Packets::Snapshot>(&*packet)) Show(*snapshot);
    }
}

void NetworkRunner::Show(const Packets::Snapshot& snapshot) {
    // The first snapshot is the host's only answer to the hello, so it is what ends the
    // connecting.
    state = State::Joined;
    local_player = snapshot.receiver;
    host_last_heard = Time::Now();

    // The loop walks a copy because Despawn erases from the map.
    for (const auto& [id, object] : std::map(objects)) {
        if (object && std::ranges::count(snapshot.objects, id, &Packets::ObjectState::id) == 0)
            Despawn(*object);
    }
    for (const Packets::ObjectState& wanted : snapshot.objects) {
        const auto known = objects.find(wanted.id);
        // A new object goes through Apply too, since Build sets its pose but not its properties. A
        // known id whose reference is empty is skipped, not built again.
        if (NetworkObject* object = known != objects.end() ? known->second.Get() : Build(wanted))
            object->Apply(wanted);
    }
}

}  // namespace Marrowvale
