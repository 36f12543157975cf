#pragma once

#include "army/network/network_input_data.h"
#include "platform/math/color.h"
#include "platform/net/network_object.h"

namespace Marrowvale {

class Animator;

/// Walks a networked avatar along its input axis, within a circle around the origin, and lets it fall to the
/// floor.
class NetworkAvatarMove final : public NetworkBehaviour {
public:
    void Describe(Fields& fields) override;

    Vector3 input_axis;
    float speed = 4;
    float range = 10;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnNetworkTick(const InputRecord* input) override;

    std::uint32_t moving = 0;  // networked
    float fall_speed = 0;
    Ref<Animator> animator;
};

/// Shows on every peer what a networked avatar does, and whose it is.
class NetworkAvatarLook final : public NetworkBehaviour {
public:
    void Describe(Fields& fields) override;

    bool MainAttack = false;  // set to strike once
    std::vector<Color> dyes;  // taken in turn by the players

private:
    void OnCreate() override { Replicate(strikes); }
    void OnStart() override;
    void OnUpdate() override;
    void OnNetworkTick(const InputRecord* input) override;

    std::uint32_t strikes = 0;  // networked; a count, since a flag could come and go between two snapshots
    std::uint32_t strikes_shown = 0;
};

/// Hands each tick's input of an avatar's player to the avatar's parts.
class SimplePlayerController final : public NetworkBehaviour {
public:
    void Describe(Fields& fields) override;

    float moveSpeed = 15;  // the avatar walks at its own part's speed

private:
    void OnCreate() override;
    void OnNetworkTick(const InputRecord* record) override;

    std::uint32_t ButtonsPrevious = 0;  // networked
    Ref<NetworkAvatarMove> mCharacterMove;
    Ref<NetworkAvatarLook> input;
    NetworkInputData data;
};

}  // namespace Marrowvale
