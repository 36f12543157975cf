/*
 * Turns a player's tick input into the walking and striking of an avatar. The controller unpacks
 * the record, writes the axis into the movement part and raises a one-shot flag in the look part,
 * and each part acts on that in its own network tick. A replicated moving flag and strike count
 * carry the result to the peers, where OnUpdate turns them into animation.
 */
#include "army/network/simple_player_controller.h"

#include "core/services/physics_tool.h"
#include "platform/anim/animator.h"
#include "platform/net/network_runner.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

namespace {

constexpr float kTick = NetworkRunner::kTickSeconds;
constexpr float kTurnSpeed = 720;
constexpr float kGravity = 20;
constexpr float kFloorSearch = 50;

}  // namespace

void NetworkAvatarMove::Describe(Fields& fields) {
    NetworkBehaviour::Describe(fields);
    fields("speed", speed);
    fields("range", range);
}

void NetworkAvatarMove::OnCreate() {
    animator = GetComponent<Animator>();
    Replicate(moving);
}

void NetworkAvatarMove::OnUpdate() {
    if (animator) animator->SetBool("move", moving != 0);
}

void NetworkAvatarMove::OnNetworkTick(const InputRecord*) {
    // Caps the length at 1, so that a diagonal such as (1, 1), about 1.41 long, walks no faster
    // than a straight one.
    const Vector3 heading = ClampLength(input_axis.Flat(), 1);
    moving = heading.Length() > kNoDirection;
    if (moving)
        Object().SetRotation(
            RotateTowards(Object().Rotation(), Quaternion::LookRotation(heading), kTurnSpeed * kTick));

    // Clamping the new place rather than the step lets an avatar slide along the edge of the
    // circle instead of sticking to it.
    Vector3 position = ClampLength(Position().Flat() + heading * (speed * kTick), range);
    Vector3 floor;
    PhysicsTool::FindGroundPosition(position, LayerMask::Of(Layer::Floor), floor, kFloorSearch);
    fall_speed = Position().y > floor.y ? fall_speed + kGravity * kTick : 0;
    position.y = std::max(floor.y, Position().y - fall_speed * kTick);
    Object().SetPosition(position);
}

void NetworkAvatarLook::Describe(Fields& fields) {
    NetworkBehaviour::Describe(fields);
    fields.Required("dyes", dyes);
    fields.Check(!dyes.empty(), "dyes", "at least one colour");
}

void NetworkAvatarLook::OnStart() {
    strikes_shown = strikes;  // those from before this peer joined are over
    // The remainder starts the dyes over: with 3 of them, player 4 gets dyes[1]. An empty list
    // would divide by zero, hence the check in Describe.
    GetComponent<ModelRenderer>()->dye = dyes[GetComponent<NetworkObject>()->InputAuthority() % dyes.size()];
}

void NetworkAvatarLook::OnUpdate() {
    // Several strikes since the last frame set off one swing.
    if (std::exchange(strikes_shown, strikes) != strikes) GetComponent<Animator>()->SetTrigger("attack");
}

void NetworkAvatarLook::OnNetworkTick(const InputRecord*) {
    if (std::exchange(MainAttack, false)) ++strikes;
}

void SimplePlayerController::Describe(Fields& fields) {
    NetworkBehaviour::Describe(fields);
    fields("moveSpeed", moveSpeed);
}

void SimplePlayerController::OnCreate() {
    mCharacterMove = GetComponent<NetworkAvatarMove>();
    input = GetComponent<NetworkAvatarLook>();
    Replicate(ButtonsPrevious);
}

void SimplePlayerController::OnNetworkTick(const InputRecord* record) {
    if (!record) return;
    data = NetworkInputData::From(*record);
    mCharacterMove->input_axis = data.m_InputAxis;
    // Keeps the bits that are down now and were up last tick: 2 & ~0 gives 2 on the press, 2 & ~2
    // gives 0 while it is held.
    const std::uint32_t pressed = data.MainAttack & ~std::exchange(ButtonsPrevious, data.MainAttack);
    if (pressed & ButtonBit(InputButtons::MainAttack)) input->MainAttack = true;
}

}  // namespace Marrowvale
