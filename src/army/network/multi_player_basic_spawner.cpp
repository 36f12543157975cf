/*
 * Gathers this player's keys and clicks every frame, packs them into a record whenever the network
 * runner asks, and keeps the spawned avatar of each player so that it can be removed when they
 * leave.
 */
#include "army/network/multi_player_basic_spawner.h"

#include "army/network/network_input_data.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

namespace {

constexpr Vector3 kSpawnPoint{0, 2, 0};

}  // namespace

void MultiPlayerBasicSpawner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("networkRunner", networkRunner);
    fields.Required("playerTemplate", playerTemplate);
}

// The handlers are connected here, before `OnStart` opens the session, so that they are in place
// for the first join.
void MultiPlayerBasicSpawner::OnCreate() {
    networkRunner->onInput.Connect(this, &MultiPlayerBasicSpawner::OnInput);
    networkRunner->onPlayerJoined.Connect(this, &MultiPlayerBasicSpawner::OnPlayerJoined);
    networkRunner->onPlayerLeft.Connect(this, &MultiPlayerBasicSpawner::OnPlayerLeft);
}

void MultiPlayerBasicSpawner::StartGame(NetworkMode mode) {
    networkRunner->StartGame(mode, kSessionName);
}

void MultiPlayerBasicSpawner::OnUpdate() {
    // Holding D and Right together would add up to 2, hence the clamp. D with Left cancels out to
    // 0.
    Horizontal = Clamp(Input::HeldAxis(Key::A, Key::D) + Input::HeldAxis(Key::Left, Key::Right), -1.0f, 1.0f);
    Vertical = Clamp(Input::HeldAxis(Key::S, Key::W) + Input::HeldAxis(Key::Down, Key::Up), -1.0f, 1.0f);
    clicked = clicked || Input::WasPressed(MouseButton::Left);
}

void MultiPlayerBasicSpawner::OnInput(InputRecord* input) {
    // `movementInput` reads the letter keys at this moment, while `m_InputAxis` carries the last
    // frame's values, arrow keys included. The exchange clears the click as it is read, so it goes
    // out once, and several clicks between two ticks count as one.
    const NetworkInputData data{
        .movementInput = {Input::HeldAxis(Key::A, Key::D), 0, Input::HeldAxis(Key::S, Key::W)},
        .buttons = ButtonBit(InputButtons::JUMP, Input::IsHeld(Key::Space)),
        .m_InputAxis = {Horizontal, 0, Vertical},
        .MainAttack = ButtonBit(InputButtons::MainAttack, std::exchange(clicked, false)),
    };
    *input = data.ToRecord();
}

void MultiPlayerBasicSpawner::OnPlayerJoined(PlayerId player) {
    playerList[player] = networkRunner->Spawn(*playerTemplate, kSpawnPoint, {}, player);
}

void MultiPlayerBasicSpawner::OnPlayerLeft(PlayerId player) {
    // `extract` drops the entry even if its avatar is already gone. An unknown player yields an
    // empty handle, which must be tested before `mapped()` is used.
    const auto entry = playerList.extract(player);
    if (entry && entry.mapped()) networkRunner->Despawn(*entry.mapped());
}

}  // namespace Marrowvale
