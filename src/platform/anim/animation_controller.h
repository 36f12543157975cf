#pragma once

#include <array>
#include <map>

#include "platform/anim/curve.h"
#include "platform/resource/asset.h"

namespace Marrowvale {

class Model;
class Node;

/// One thing that a model can be doing: when it does it, and how that looks.
struct AnimationState {
    /// A set of the controller's parameters, one bit each.
    using Parameters = std::uint64_t;

    enum class Property { Turn, Move, Scale };

    struct Track {
        std::size_t target;  // which of the controller's targets it drives
        Property property;
        Curve curve;
    };
    struct Event {
        float time;  // in seconds
        std::string name;
    };

    bool IsAllowed(Parameters booleans) const {
        return (booleans & when) == when && (!any || booleans & any) && !(booleans & unless);
    }
    bool Loops() const { return !trigger && !hold; }
    /// No parameter leads out of it.
    bool IsFinal() const { return trigger && hold; }

    std::string name;
    float length = 1;
    float blend = 0.15f;  // the seconds that it takes to fade in
    bool hold = false;
    Parameters trigger = 0;
    Parameters when = 0;
    Parameters any = 0;
    Parameters unless = 0;
    Parameters until = 0;
    std::vector<Event> events;  // in order of time
    std::vector<Track> tracks;
};

/// The states that an `Animator` chooses among: an entry of `data/animations` (docs/content/animations.md).
class AnimationController final : public Asset {
public:
    static constexpr std::size_t kBody = 0;
    static constexpr std::size_t kOverlay = 1;
    /// The target that stands for the animator's own object rather than for a bone.
    static constexpr std::size_t kObject = 0;

    /// Throws a `ContentError` when the entry is there but wrong.
    static AnimationController* Find(std::string_view name);
    static std::vector<std::string> Names();

    explicit AnimationController(const Node& entry);

    /// In order of precedence. The body's last state is its resting one, which is always allowed.
    const std::vector<AnimationState>& States(std::size_t layer) const { return layers[layer]; }
    /// The parameter's bit, or 0.
    AnimationState::Parameters Parameter(std::string_view name) const;
    /// For each target, its bone in `model` or -1.
    const std::vector<int>& BonesIn(const Model& model);
    bool MovesObject() const { return moves_object; }

private:
    friend class ControllerReader;

    std::array<std::vector<AnimationState>, 2> layers;
    std::vector<std::string> parameters;
    std::vector<std::string> targets{"object"};
    std::map<const Model*, std::vector<int>> bindings;
    bool moves_object = false;
};

}  // namespace Marrowvale
