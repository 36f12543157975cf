#pragma once

#include "platform/net/packets.h"
#include "platform/scene/component.h"

namespace Marrowvale {

/// Marks an object that a session spawned. The host simulates it; clients show its pose and properties.
class NetworkObject final : public Component {
public:
    /// The player whose input it gets.
    PlayerId InputAuthority() const { return input_authority; }

private:
    friend class NetworkBehaviour;
    friend class NetworkRunner;

    Packets::ObjectState Capture() const;
    void Apply(const Packets::ObjectState& state);
    void Tick(const InputRecord* input) const;

    std::uint32_t id = 0;
    std::uint32_t kind = 0;
    PlayerId input_authority = kNoPlayer;
    std::vector<std::uint32_t*> properties;  // members of the behaviours beside it
};

/// A component beside a `NetworkObject` that takes part in the host's ticks.
class NetworkBehaviour : public Component {
protected:
    /// Makes a member a networked property: clients see the host's value. Call it in `OnCreate`.
    void Replicate(std::uint32_t& property);

private:
    friend class NetworkObject;

    /// On the host only. `input` is null when the object's player has sent none for this tick.
    virtual void OnNetworkTick(const InputRecord* input) = 0;
};

}  // namespace Marrowvale
