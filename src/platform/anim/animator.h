#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/signal.h"
#include "platform/math/quaternion.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AnimationController;
struct AnimationState;
class Model;

/// Plays an `AnimationController` on the model of its object (docs/content/animations.md).
///
/// A frame only advances its clocks and raises its events; the pose is worked out when somebody asks for it.
/// A disabled animator stands still in its pose. Parameters that the controller lacks are ignored.
class Animator final : public Component {
public:
    /// Advances every enabled animator; the engine calls it between the updates and the late updates.
    static void AdvanceAll(float seconds);

    void Describe(Fields& fields) override;

    AnimationController* Controller() const { return controller; }
    /// Starts afresh, with every parameter off.
    void SetController(AnimationController* value);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Starts the one-shot state that answers to `name`, at the next advance.
    void SetTrigger(std::string_view name);
    /// Jumps to a state without blending, `progress` of the way through it. This also ends a held state.
    void Play(std::string_view state, float progress = 0);
    /// Back to the beginning of the resting state, with every parameter off.
    void Restart();
    /// Turns one bone of the model on top of whatever plays: a spine toward an aim. -1 turns none.
    void TurnBone(int bone, Quaternion turn);

    /// The state of the whole body.
    std::string_view StateName() const;
    /// Whether the body or the overlay is in that state.
    bool IsPlaying(std::string_view state) const;
    /// How far the body is through its state, from 0 to 1.
    float Progress() const;

    /// For each bone of `model`, what takes a resting vertex of that bone to its posed place, both in the
    /// model's space. Good until the next call.
    std::span<const Transform> Pose(const Model& model);

    float speed = 1;
    /// The name of each event that a playing state passes: `onEvent: CharacterAnim.TriggerEvent` in content.
    Signal<std::string> onEvent;

private:
    /// A state and the time spent in it.
    struct Playhead {
        const AnimationState* state = nullptr;
        float time = 0;
    };
    /// The body or the overlay: what it plays, and what it is fading away from.
    struct Channel {
        Playhead current;
        Playhead previous;
        float fade = 1;      // the weight of `current`
        float next_cue = 0;  // nothing happens before `current.time` reaches this
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Fire(const std::string& trigger) { SetTrigger(trigger); }
    void Advance(float seconds);
    void Choose(std::size_t layer, std::uint64_t fired);
    void Enter(Channel& channel, const AnimationState* state);
    void PassCues(std::size_t layer, float from);
    void MoveObject();

    std::array<Channel, 2> channels;
    AnimationController* controller = nullptr;
    bool undecided = false;  // a parameter has changed since the states were chosen
    bool posed = false;
    bool moves_object = false;
    bool staggered = true;
    int slot = -1;
    std::uint64_t booleans = 0;
    std::uint64_t triggers = 0;
    const Model* posed_model = nullptr;
    std::vector<Transform> pose;
    int turned_bone = -1;
    Quaternion bone_turn;
    Transform rest;  // the object's own place, for a controller that moves it
};

}  // namespace Marrowvale
