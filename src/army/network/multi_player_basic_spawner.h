#pragma once

#include "platform/net/network_runner.h"

namespace Marrowvale {

/// Starts the networking prototype's session, gives every player an avatar, and reports this player's input.
class MultiPlayerBasicSpawner final : public Component {
public:
    static constexpr const char* kSessionName = "Marrowvale courtyard";

    void Describe(Fields& fields) override;
    void StartGame(NetworkMode mode);

    Ref<NetworkRunner> networkRunner;
    Template* playerTemplate = nullptr;

private:
    void OnCreate() override;
    void OnStart() override { StartGame(NetworkMode::AutoHostOrClient); }
    void OnUpdate() override;

    void OnInput(InputRecord* input);
    void OnPlayerJoined(PlayerId player);
    void OnPlayerLeft(PlayerId player);

    std::map<PlayerId, Ref<NetworkObject>> playerList;
    float Horizontal = 0;
    float Vertical = 0;
    bool clicked = false;  // kept until the next tick, which not every frame has
};

}  // namespace Marrowvale
