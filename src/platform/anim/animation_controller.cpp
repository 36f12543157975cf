/*
 * Builds from an `animations` entry the states, parameters and tracks that animators read. `Find`
 * looks up the entry and constructs the controller through a cache; the constructor runs a
 * `ControllerReader`, which reads the body, then the overlay, and last moves the resting state to
 * the end. Names of parameters and targets become indexes as they are met, and states refer to
 * them by those numbers. After construction the states stay fixed and just the bone bindings grow.
 */
#include "platform/anim/animation_controller.h"

#include <fmt/core.h>

#include "platform/model/shape.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

using Property = AnimationState::Property;

constexpr std::size_t kMostParameters = 64;
constexpr int kLongestLikeness = 8;

// A name keeps the index of its first appearance. Parameter bits and track targets rest on that,
// so names may be appended but not reordered or removed.
std::size_t Intern(std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    names.emplace_back(name);
    return names.size() - 1;
}

float ReadShare(const Node& node) {
    const float share = node.AsFloat();
    if (share != Clamp01(share)) node.Expected("a time from 0 to 1");
    return share;
}

/// A lone number is a pitch, a lift, or a scale on all axes.
Vector3 ReadKey(const Node& node, Property property) {
    if (node.IsList()) return ReadPoint(node);
    // The order has to match the `Property` enum: a 5 becomes (5, 0, 0) as a turn, (0, 5, 0) as a
    // move and (5, 5, 5) as a scale.
    const Vector3 axes[] = {Vector3::Right(), Vector3::Up(), Vector3::One()};
    return axes[static_cast<int>(property)] * node.AsFloat();
}

std::vector<Curve::Key> ReadKeys(const Node& node, Property property, Curve::Style style) {
    std::vector<Curve::Key> keys;
    if (node.IsMap()) {
        for (const Node& entry : node.AsMap()) {
            const float time = ReadShare(entry.MakeScalar(entry.Key()));
            if (!keys.empty() && time <= keys.back().time) entry.Fail("keys must be in order of time");
            keys.push_back({time, ReadKey(entry, property)});
        }
    } else {
        const std::span<const Node> values = OneOrMany(node);
        // Values without times are spread evenly. Four in a loop fall at 0, 0.25, 0.5 and 0.75,
        // which leaves the last quarter for the way back to the first; in other styles they fall
        // at 0, 1/3, 2/3 and 1. A single value there gives 0 spans, hence the floor of 1 below.
        const float spans = static_cast<float>(values.size()) - (style == Curve::Style::Loop ? 0 : 1);
        for (const Node& value : values) {
            keys.push_back(
                {static_cast<float>(keys.size()) / std::max(spans, 1.0f), ReadKey(value, property)});
        }
    }
    if (keys.empty()) node.Expected("at least one key");
    return keys;
}

/// The same motion on the other side of the body, `delay` of a loop later.
std::vector<Curve::Key> Mirrored(std::vector<Curve::Key> keys, Property property, float delay) {
    const Vector3 flips[] = {{1, -1, -1}, {-1, 1, 1}, Vector3::One()};
    // Keys at both 0 and 1 would share a time once shifted: by half a loop, 0, 0.5 and 1 become
    // 0.5, 0 and 0.5. `ReadKeys` has made sure that there is a last key.
    if (delay > 0 && keys.back().time - keys.front().time >= 1) keys.pop_back();
    for (Curve::Key& key : keys) {
        key.value = Scale(key.value, flips[static_cast<int>(property)]);
        if (delay > 0) key.time = Wrap(key.time + delay, 1);
    }
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

}  // namespace

/// Fills a controller from its entry.
class ControllerReader {
public:
    ControllerReader(AnimationController& controller, const Node& entry)
        : controller(controller), entry(entry) {}

    void Read() {
        entry.AllowOnly({"extends", "base", "states", "overlay", "overlay_bones"});
        ReadLayer(entry.Require("states"), AnimationController::kBody);
        if (const Node* overlay = entry.Find("overlay")) ReadLayer(*overlay, AnimationController::kOverlay);

        // The resting state goes last wherever it was written, so that a derived controller can add states.
        std::vector<AnimationState>& body = controller.layers[AnimationController::kBody];
        // Only these four masks count, so a state with just `until` or `hold` is still a resting
        // one. The partition is stable because the order of states is their precedence.
        const auto resting = std::stable_partition(body.begin(), body.end(), [](const AnimationState& state) {
            return state.trigger || state.when || state.any || state.unless;
        });
        // Animators start in `back()` and count on the body having a state that is allowed
        // whatever the parameters.
        if (body.end() - resting != 1) entry.Fail("exactly one state must have no trigger and no condition");
    }

private:
    void ReadLayer(const Node& states, std::size_t layer) {
        for (const Node& written : states.AsMap()) {
            if (written.IsNone()) continue;
            Node tracks = written.MakeMap();
            const Node* base = entry.Find("base");
            // A body state starts from the shared base tracks and overrides them. An overlay state
            // starts empty, so that the body shows through wherever it has no track.
            if (base && layer == AnimationController::kBody) tracks = *base;
            AnimationState& state = controller.layers[layer].emplace_back();
            state.name = written.Key();
            ReadMotion(written, state, tracks);
            // `like` passes on motion but not conditions: these, and `linear` too, are read from
            // the state itself. They have to be known before `Loops` is asked below.
            ReadConditions(written, state);
            // Events stay shares until here, since a state may take them through `like` and set
            // another length: 0.5 becomes 1 second in a state of length 2.
            for (AnimationState::Event& event : state.events) event.time *= state.length;
            const Node* linear = written.Find("linear");
            const Curve::Style smooth = state.Loops() ? Curve::Style::Loop : Curve::Style::Once;
            for (const Node& track : tracks.AsMap()) {
                ReadTrack(track, tracks, linear && linear->AsBool() ? Curve::Style::Linear : smooth, layer);
            }
        }
    }

    void ReadMotion(const Node& node, AnimationState& state, Node& tracks, int depth = 0) const {
        node.AllowOnly({"like", "trigger", "when", "any", "unless", "until", "hold", "length", "blend",
                        "linear", "events", "keys"});
        // The likeness is read first, so that what this state writes itself replaces it. Even an
        // overlay state looks among the body's states. The depth limit turns a circle of
        // likenesses into an error instead of endless recursion.
        if (const Node* like = node.Find("like")) {
            const Node* other = entry.Require("states").Find(like->AsString());
            if (!other || depth > kLongestLikeness) like->Expected("another state of the body");
            ReadMotion(*other, state, tracks, depth + 1);
        }
        if (const Node* length = node.Find("length")) {
            state.length = length->AsFloat();
            if (state.length <= 0) length->Expected("a length above 0");
        }
        if (const Node* blend = node.Find("blend")) state.blend = blend->AsFloat();
        if (const Node* events = node.Find("events")) {
            // A state's own events replace the inherited ones as a whole, whereas `keys` below
            // replaces track by track.
            state.events.clear();
            for (const Node& event : events->AsMap()) {
                for (const Node& time : OneOrMany(event))
                    state.events.push_back({ReadShare(time), event.Key()});
            }
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        if (const Node* keys = node.Find("keys")) {
            for (const Node& track : keys->AsMap()) tracks.Set(track.Key(), track);
        }
    }

    void ReadConditions(const Node& node, AnimationState& state) {
        if (const Node* hold = node.Find("hold")) state.hold = hold->AsBool();
        for (const auto& [key, set] : {std::pair{"trigger", &state.trigger},
                                       {"when", &state.when},
                                       {"any", &state.any},
                                       {"unless", &state.unless},
                                       {"until", &state.until}}) {
            const Node* names = node.Find(key);
            if (!names) continue;
            for (const Node& name : OneOrMany(*names)) {
                // The index is the bit, shared by both layers: the third name met has index 2 and
                // the mask 4. An index of 64 would shift past the mask's width.
                const std::size_t bit = Intern(controller.parameters, name.AsString());
                if (bit >= kMostParameters)
                    name.Fail(fmt::format("more than {} parameters", kMostParameters));
                *set |= AnimationState::Parameters{1} << bit;
            }
        }
    }

    void ReadTrack(const Node& track, const Node& tracks, Curve::Style style, std::size_t layer) {
        const std::string_view key = track.Key();
        const std::string_view target = key.substr(0, key.find('.'));
        const std::string_view suffix = key.substr(target.size());
        if (!suffix.empty() && suffix != ".move" && suffix != ".scale") {
            track.Fail("a track is a bone's name, alone or with .move or .scale");
        }
        const Node* reach = layer == AnimationController::kOverlay ? entry.Find("overlay_bones") : nullptr;
        const auto is_target = [&](const Node& bone) { return bone.AsString() == target; };
        // Tracks of other bones are dropped silently, before their names become targets. An
        // overlay may thus be like a whole-body state and still move just the listed bones.
        if (reach && std::none_of(reach->AsList().begin(), reach->AsList().end(), is_target)) return;

        const Property property = suffix.empty()      ? Property::Turn
                                  : suffix == ".move" ? Property::Move
                                                      : Property::Scale;
        std::vector<Curve::Key> keys;
        if (track.IsScalar() && (track.AsString() == "mirror" || track.AsString() == "alternate")) {
            // `arm_l.move` follows `arm_r.move`. The lookup is in the merged tracks, so a `mirror`
            // from the base copies the right side that this very state gives.
            const std::string right = fmt::format("{}r{}", target.substr(0, target.size() - 1), suffix);
            if (!target.ends_with("_l") || !tracks.Find(right))
                track.Fail("no track of a right side to follow");
            keys = Mirrored(ReadKeys(*tracks.Find(right), property, style), property,
                            track.AsString() == "mirror" ? 0 : 0.5f);
        } else {
            keys = ReadKeys(track, property, style);
        }
        const std::size_t index = Intern(controller.targets, target);
        controller.moves_object |= index == AnimationController::kObject;
        controller.layers[layer].back().tracks.push_back({index, property, Curve(std::move(keys), style)});
    }

    AnimationController& controller;
    const Node& entry;
};

AnimationController* AnimationController::Find(std::string_view name) {
    static AssetCache<AnimationController> cache;
    const Node* entry = Resources::LibraryEntry("animations", name);
    return entry ? cache.Find(name, [&] { return std::make_unique<AnimationController>(*entry); }) : nullptr;
}

std::vector<std::string> AnimationController::Names() {
    std::vector<std::string> names;
    for (const Node& entry : Resources::Library("animations").AsMap()) {
        if (!entry.Key().starts_with('_')) names.push_back(entry.Key());
    }
    return names;
}

AnimationController::AnimationController(const Node& entry) : Asset(entry.Key()) {
    ControllerReader(*this, entry).Read();
}

// An unknown name gives an empty mask, which sets nothing and matches nothing, so callers need no
// check.
AnimationState::Parameters AnimationController::Parameter(std::string_view name) const {
    for (std::size_t bit = 0; bit < parameters.size(); ++bit) {
        if (parameters[bit] == name) return AnimationState::Parameters{1} << bit;
    }
    return 0;
}

// Filled at the first call for a model and then reused, since the targets stay fixed after
// construction. The order is that of the targets, so a track's `target` indexes the list directly.
const std::vector<int>& AnimationController::BonesIn(const Model& model) {
    std::vector<int>& bones = bindings[&model];
    while (bones.size() < targets.size()) bones.push_back(model.FindBone(targets[bones.size()]));
    return bones;
}

}  // namespace Marrowvale
