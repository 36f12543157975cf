/*
 * Runs a controller's states on two channels, the body and an overlay laid over it. Setters record
 * parameters and mark the choice as open; the next `Advance` chooses states, moves clocks and
 * fades, and queues passed events, which `AdvanceAll` emits once the clocks have moved. Joints are
 * mixed only in `Pose`, which caches its result, and in `MoveObject`. Playheads point into the
 * controller's states, so a change of controller has to reset them.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation_controller.h"
#include "platform/model/model.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr std::size_t kBody = AnimationController::kBody;
constexpr std::size_t kOverlay = AnimationController::kOverlay;
constexpr float kStaggerStep = 0.618f;

/// Each joint's departure from its rest.
using Joints = std::array<Transform, Model::kMaxBones>;

struct PendingEvent {
    Ref<Animator> animator;
    const std::string* name;
};

std::vector<Animator*> enabled_animators;
std::vector<PendingEvent> pending_events;

float ShareOf(const AnimationState& state, float time) {
    return state.Loops() ? Wrap(time / state.length, 1) : Clamp01(time / state.length);
}

/// Most joints are hinges, which need a third of the trigonometry.
Quaternion TurnOf(Vector3 angles) {
    if (angles.y != 0 || angles.z != 0) return Quaternion::Euler(angles);
    const float half = Radians(angles.x) / 2;
    return {std::sin(half), 0, 0, std::cos(half)};
}

/// Overwrites what the state has tracks for. `joint_of` gives each target's joint, or -1.
void Sample(const AnimationState* state, float time, std::span<const int> joint_of, Joints& joints) {
    if (!state) return;
    const float share = ShareOf(*state, time);
    for (const AnimationState::Track& track : state->tracks) {
        // `MoveObject` passes a single target, which leaves the bone tracks out here.
        if (track.target >= joint_of.size() || joint_of[track.target] < 0) continue;
        Transform& joint = joints[static_cast<std::size_t>(joint_of[track.target])];
        const Vector3 value = track.curve.At(share);
        switch (track.property) {
            case AnimationState::Property::Turn: joint.rotation = TurnOf(value); break;
            case AnimationState::Property::Move: joint.position = value; break;
            case AnimationState::Property::Scale: joint.scale = value; break;
        }
    }
}

// A template because `Channel` is private to `Animator`. Each layer samples over the joints left
// by the one before, so where the overlay has no state or no track the body's value stays, and an
// overlay that fades to nothing returns to the body.
template <class Channels>
Joints Mix(const Channels& channels, std::span<const int> joint_of, std::size_t count) {
    Joints joints;
    for (const auto& [current, previous, fade, next_cue] : channels) {
        if (fade >= 1) {
            Sample(current.state, current.time, joint_of, joints);
            continue;
        }
        Joints leaving = joints;
        Sample(previous.state, previous.time, joint_of, leaving);
        Sample(current.state, current.time, joint_of, joints);
        const float weight = SmoothStep(0, 1, fade);
        for (std::size_t i = 0; i < count; ++i) {
            joints[i] = {Lerp(leaving[i].position, joints[i].position, weight),
                         Slerp(leaving[i].rotation, joints[i].rotation, weight),
                         Lerp(leaving[i].scale, joints[i].scale, weight)};
        }
    }
    return joints;
}

}  // namespace

void Animator::AdvanceAll(float seconds) {
    for (Animator* animator : enabled_animators) {
        if (!Scene::IsHeld(*animator)) animator->Advance(seconds * animator->speed);
    }
    // Listeners run only now, since they may switch animators on and off.
    for (const auto& [animator, name] : std::exchange(pending_events, {})) {
        // An earlier listener may have destroyed the animator, so the reference is tested for each
        // event. One that was merely disabled still emits.
        if (animator) animator->onEvent.Emit(*name);
    }
}

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("controller", controller);
    fields("speed", speed);
    fields("staggered", staggered);
    fields("onEvent", onEvent);
    fields.Check(speed >= 0, "speed", "a speed that is not negative");
    fields.Operation("SetTrigger", this, &Animator::Fire);
    fields.Operation("Restart", this, &Animator::Restart);
}

void Animator::SetController(AnimationController* value) {
    // The object goes back to its own place first; otherwise `rest` would take in an animated
    // offset, and offsets would add up with each change of controller.
    if (moves_object) Object().SetLocal(rest);
    controller = value;
    moves_object = controller && controller->MovesObject();
    rest = Object().Local();
    Restart();
}

void Animator::SetBool(std::string_view name, bool value) {
    const std::uint64_t bit = controller ? controller->Parameter(name) : 0;
    const std::uint64_t changed = value ? booleans | bit : booleans & ~bit;
    undecided |= changed != booleans;
    booleans = changed;
}

bool Animator::GetBool(std::string_view name) const {
    return controller && booleans & controller->Parameter(name);
}

void Animator::SetTrigger(std::string_view name) {
    triggers |= controller ? controller->Parameter(name) : 0;
    undecided |= triggers != 0;
}

void Animator::Play(std::string_view name, float progress) {
    if (!controller) return;
    for (const std::size_t layer : {kBody, kOverlay}) {
        for (const AnimationState& state : controller->States(layer)) {
            if (state.name != name) continue;
            // The fresh channel has a full `fade`, hence no blend, and a `next_cue` of 0, so that
            // the next advance looks up the real one. The body wins a name that both layers have.
            channels[layer] = {.current = {&state, Clamp01(progress) * state.length}};
            posed = false;
            return;
        }
    }
}

void Animator::Restart() {
    channels = {};
    channels[kBody].current.state = controller ? &controller->States(kBody).back() : nullptr;
    booleans = triggers = 0;
    undecided = posed = false;
}

void Animator::TurnBone(int bone, Quaternion turn) {
    turned_bone = bone;
    bone_turn = turn;
    posed = false;
}

std::string_view Animator::StateName() const {
    const AnimationState* state = channels[kBody].current.state;
    return state ? std::string_view(state->name) : std::string_view();
}

bool Animator::IsPlaying(std::string_view name) const {
    return std::any_of(channels.begin(), channels.end(), [&](const Channel& channel) {
        return channel.current.state && channel.current.state->name == name;
    });
}

float Animator::Progress() const {
    const auto& [state, time] = channels[kBody].current;
    return state ? ShareOf(*state, time) : 0;
}

std::span<const Transform> Animator::Pose(const Model& model) {
    if (posed && posed_model == &model) return pose;
    const std::vector<Bone>& bones = model.Bones();
    const Joints joints = controller ? Mix(channels, controller->BonesIn(model), bones.size()) : Joints{};
    pose.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const auto& [shift, played, scale] = joints[i];
        const Quaternion turn = static_cast<int>(i) == turned_bone ? bone_turn * played : played;
        // Turns and scales about the pivot instead of the origin. With the pivot at (0, 2, 0), no
        // shift and a half turn about x, the position is (0, 2, 0) - (0, -2, 0) = (0, 4, 0): the
        // pivot maps to itself, and (0, 3, 0) goes to (0, 1, 0).
        const Transform about_pivot{bone.pivot + shift * bone.scale - turn * Scale(scale, bone.pivot), turn,
                                    scale};
        // This reads the parent's pose of the same pass, so a parent has to precede its children
        // in `Bones`.
        pose[i] = bone.parent < 0 ? about_pivot : pose[static_cast<std::size_t>(bone.parent)] * about_pivot;
    }
    posed = true;
    posed_model = &model;
    return pose;
}

void Animator::OnCreate() {
    if (channels[kBody].current.state) return;  // set up already, by a component created earlier
    // `SetController` ends in `Restart`, which clears the parameters; those set before creation
    // are put back afterwards.
    const std::uint64_t early_booleans = booleans;
    const std::uint64_t early_triggers = triggers;
    SetController(controller);
    booleans = early_booleans;
    triggers = early_triggers;
    undecided = booleans || triggers;
    // A crowd that appears together should not breathe together.
    Playhead& resting = channels[kBody].current;
    // With three animators enabled already, 3 * 0.618 = 1.854 wraps to 0.854 of the loop.
    if (staggered && resting.state && resting.state->Loops()) {
        resting.time =
            Wrap(kStaggerStep * static_cast<float>(enabled_animators.size()), 1) * resting.state->length;
    }
}

void Animator::OnEnable() {
    slot = static_cast<int>(enabled_animators.size());
    enabled_animators.push_back(this);
}

void Animator::OnDisable() {
    // The last animator moves into the vacated slot, which saves a search but changes the order of
    // the list. If this is the last one, both assignments change nothing.
    enabled_animators.back()->slot = slot;
    enabled_animators[static_cast<std::size_t>(slot)] = enabled_animators.back();
    enabled_animators.pop_back();
}

void Animator::Advance(float seconds) {
    // Without a controller no parameter has a bit and this stays false, so `Choose` can count on
    // having one. Triggers that no state takes are dropped here too. The body goes first because
    // the overlay's choice looks at it.
    if (undecided) {
        undecided = false;
        const std::uint64_t fired = std::exchange(triggers, 0);
        Choose(kBody, fired);
        Choose(kOverlay, fired);
    }
    if (seconds <= 0) return;
    posed = false;
    for (std::size_t layer = 0; layer < channels.size(); ++layer) {
        Channel& channel = channels[layer];
        if (channel.fade < 1) {
            // A fade to nothing takes the pace of the state it leaves. `Enter` sees to it that one
            // of the two exists.
            const AnimationState* paced_by =
                channel.current.state ? channel.current.state : channel.previous.state;
            channel.fade = paced_by->blend > 0 ? channel.fade + seconds / paced_by->blend : 1;
            channel.previous.time += seconds;
        }
        if (!channel.current.state) continue;
        const float from = channel.current.time;
        channel.current.time += seconds;
        if (channel.current.time > channel.next_cue) PassCues(layer, from);
    }
    if (moves_object) MoveObject();
}

void Animator::Choose(std::size_t layer, std::uint64_t fired) {
    Channel& channel = channels[layer];
    const AnimationState* playing = channel.current.state;
    if (layer == kOverlay && channels[kBody].current.state->IsFinal()) {
        if (playing) Enter(channel, nullptr);
        return;
    }
    // Only `Play`, `Restart` or `SetController` gets out of a final state.
    if (playing && playing->IsFinal()) return;
    const bool busy = playing && playing->trigger && channel.current.time <= playing->length &&
                      !(booleans & playing->until);
    const AnimationState* steady = nullptr;
    for (const AnimationState& state : controller->States(layer)) {
        if (!state.IsAllowed(booleans)) continue;
        // The states lie in one vector, so a lower address means higher precedence. A busy
        // one-shot yields to itself, which restarts it, to those before it, and to a final state
        // anywhere.
        const bool outranks = !busy || &state <= playing || state.IsFinal();
        if (state.trigger & fired && outranks) return Enter(channel, &state);
        // Kept until the loop ends, since a trigger further down still goes first. In the overlay
        // it may stay null, which fades the layer out.
        if (!state.trigger && !steady) steady = &state;
    }
    if (!busy && steady != playing) Enter(channel, steady);
}

void Animator::Enter(Channel& channel, const AnimationState* state) {
    // Cut short in mid-fade, it leaves from whichever of the two shows more.
    const bool fades_back = channel.fade < 0.5f && (state || channel.previous.state);
    // A fade cut at 0.3 leaves from `previous` again, one cut at 0.6 from `current`. With a null
    // `state`, a null `previous` is passed over, so that the fade has a state on one side.
    channel = {.current = {state}, .previous = fades_back ? channel.previous : channel.current, .fade = 0};
}

void Animator::PassCues(std::size_t layer, float from) {
    Channel& channel = channels[layer];
    const AnimationState& state = *channel.current.state;
    float& time = channel.current.time;
    // Each pass raises what lies from `from` up to but not including `time`; an event exactly at
    // `time` waits for the next advance. A loop of length 1 going from 0.9 to 2.2 covers 0.9 to
    // its end, then a whole turn, then 0 to 0.2. `time` is a reference, so the playhead itself
    // ends at 0.2.
    for (;; from = 0, time -= state.length) {
        for (const AnimationState::Event& event : state.events) {
            if (event.time >= from && event.time < time) pending_events.push_back({this, &event.name});
        }
        if (time <= state.length || !state.Loops()) break;
    }
    const auto next = std::find_if(state.events.begin(), state.events.end(),
                                   [&](const AnimationState::Event& event) { return event.time >= time; });
    channel.next_cue = next == state.events.end() ? state.length : next->time;
    if (time <= state.length) return;
    // This has to come before `Choose`, which may put a new state with a cue of 0 into this same
    // channel; infinity set afterwards would mute its events. A held state keeps it and stays at
    // its end.
    channel.next_cue = kInfinity;
    if (!state.hold) Choose(layer, 0);
}

void Animator::MoveObject() {
    static constexpr int kObjectOnly[] = {0};
    // Worked out from `rest` and not from the current place, so that offsets do not add up. A move
    // by other code therefore lasts only until the clock next advances.
    const Transform place = rest * Mix(channels, kObjectOnly, 1)[0];
    const Transform& now = Object().Local();
    if (place.position != now.position || place.rotation != now.rotation || place.scale != now.scale) {
        Object().SetLocal(place);
    }
}

}  // namespace Marrowvale
