/*
 * Wraps an ENet host as a link that either listens for many peers or dials one. Both ways resolve
 * the address and open a socket, but dialling only begins the connection, and its outcome arrives
 * through `Poll`. A peer is known by its index in the host's array, which a later connection may
 * reuse.
 */
#include "platform/net/link.h"

#include <enet/enet.h>

namespace Marrowvale {

namespace {

constexpr std::size_t kChannels = 1;
constexpr std::size_t kLargestPacket = std::size_t{16} * 1024;

std::optional<ENetAddress> Resolve(const NetSettings& where) {
    // Runs once, before the first host is created; if it fails, every later attempt to open a link
    // fails too.
    static const bool ready = enet_initialize() == 0;
    ENetAddress address{.port = where.port};
    if (!ready || enet_address_set_host(&address, where.address.c_str()) != 0) return std::nullopt;
    return address;
}

}  // namespace

struct Link::Socket {
    static std::unique_ptr<Socket> Open(const ENetAddress* own_address, std::size_t most_peers) {
        ENetHost* host = enet_host_create(own_address, most_peers, kChannels, 0, 0);
        if (!host) return nullptr;
        // Limits a packet to 16 KiB, and the data waiting for one peer to 64 KiB.
        host->maximumPacketSize = kLargestPacket;
        host->maximumWaitingData = 4 * kLargestPacket;
        return std::make_unique<Socket>(Socket{{host, enet_host_destroy}});
    }

    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host;
};

std::unique_ptr<Link> Link::Listen(const NetSettings& where, std::size_t most_peers) {
    const std::optional<ENetAddress> address = Resolve(where);
    std::unique_ptr<Socket> socket = address ? Socket::Open(&*address, most_peers) : nullptr;
    return socket ? std::make_unique<Link>(std::move(socket)) : nullptr;
}

std::unique_ptr<Link> Link::Dial(const NetSettings& where) {
    const std::optional<ENetAddress> address = Resolve(where);
    // Without an address of its own the host accepts no connections, and its single slot makes the
    // far end peer 0.
    std::unique_ptr<Socket> socket = address ? Socket::Open(nullptr, 1) : nullptr;
    if (!socket || !enet_host_connect(socket->host.get(), &*address, kChannels, 0)) return nullptr;
    return std::make_unique<Link>(std::move(socket));
}

Link::Link(std::unique_ptr<Socket> socket) : socket(std::move(socket)) {}

Link::~Link() {
    // Done while the host still exists, so that connected peers are told. Unused slots are ignored
    // by ENet.
    for (Peer peer = 0; peer < socket->host->peerCount; ++peer) Drop(peer);
}

std::optional<Link::Event> Link::Poll() {
    ENetEvent event;
    // Does not wait, and yields one event at a time, so call it until it returns nothing.
    if (enet_host_service(socket->host.get(), &event, 0) <= 0) return std::nullopt;
    const auto peer = static_cast<Peer>(event.peer - socket->host->peers);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // A frame's worth of delay would pass for congestion, and cost the snapshots that follow.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        return Event{Event::Kind::Connected, peer};
    }
    if (event.type != ENET_EVENT_TYPE_RECEIVE) return Event{Event::Kind::Disconnected, peer};

    Event received{
        Event::Kind::Received, peer, {event.packet->data, event.packet->data + event.packet->dataLength}};
    // ENet hands the packet over with the event, so it would leak if not destroyed here.
    enet_packet_destroy(event.packet);
    return received;
}

void Link::Send(Peer peer, std::span<const std::uint8_t> bytes, Delivery delivery) {
    // Without the fragment flag, ENet would send a large uncertain packet as reliable pieces.
    const enet_uint32 flags =
        delivery == Delivery::Certain ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet owns a packet once it is queued. One it refuses, for a peer that is not connected or
    // for its size, must be freed here.
    if (packet && enet_peer_send(&socket->host->peers[peer], 0, packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(socket->host.get());
}

void Link::Drop(Peer peer) {
    // The peer is notified at once, and no `Disconnected` event follows on this side.
    enet_peer_disconnect_now(&socket->host->peers[peer], 0);
}

}  // namespace Marrowvale
