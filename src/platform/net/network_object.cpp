/*
 * Turns a spawned object into a state for the wire and back, and passes the host's tick on to the
 * behaviours beside it.
 */
#include "platform/net/network_object.h"

namespace Marrowvale {

Packets::ObjectState NetworkObject::Capture() const {
    Packets::ObjectState state{id, kind, input_authority, Position(), Object().Rotation()};
    for (const std::uint32_t* property : properties) state.properties.push_back(*property);
    return state;
}

void NetworkObject::Apply(const Packets::ObjectState& state) {
    // Properties are matched by position alone, so a state with another count is dropped whole,
    // its pose included.
    if (state.properties.size() != properties.size()) return;
    Object().SetPose(state.position, state.rotation);
    for (std::size_t i = 0; i < properties.size(); ++i) *properties[i] = state.properties[i];
}

void NetworkObject::Tick(const InputRecord* input) const {
    for (NetworkBehaviour* behaviour : Object().GetComponents<NetworkBehaviour>())
        behaviour->OnNetworkTick(input);
}

void NetworkBehaviour::Replicate(std::uint32_t& property) {
    // The order of these calls is the order on the wire, so both ends must make them alike.
    if (auto* object = GetComponent<NetworkObject>()) object->properties.push_back(&property);
}

}  // namespace Marrowvale
