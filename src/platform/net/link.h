#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/net/net_settings.h"

namespace Marrowvale {

/// One UDP socket and its connections: a host's to its clients, or a client's one to its host.
/// Closing it tells the other ends.
class Link {
public:
    using Peer = std::size_t;
    /// A client's only peer.
    static constexpr Peer kHost = 0;

    enum class Delivery { Certain, LatestOnly };

    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind;
        Peer peer;
        std::vector<std::uint8_t> bytes;
    };

    /// Null when the address is not this machine's or the port is taken.
    static std::unique_ptr<Link> Listen(const NetSettings& where, std::size_t most_peers);
    /// Begins to connect; null when the address is unknown.
    static std::unique_ptr<Link> Dial(const NetSettings& where);

    struct Socket;
    explicit Link(std::unique_ptr<Socket> socket);
    ~Link();

    /// Never waits.
    std::optional<Event> Poll();
    void Send(Peer peer, std::span<const std::uint8_t> bytes, Delivery delivery);
    /// Ends a connection without an event.
    void Drop(Peer peer);

private:
    std::unique_ptr<Socket> socket;
};

}  // namespace Marrowvale
