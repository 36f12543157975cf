/*
 * Reads a sound effect from its document, checks its values and works out how long it lasts. A
 * layer is described in four groups, each of which checks its own fields once they have been
 * named. The checks also protect the arithmetic: `Glide::At` and `EffectRecipe::Length` rely on
 * lists that are not empty and on frequencies above 0, and do not test for them again.
 */
#include "platform/audio/effect_recipe.h"

#include "platform/math/scalar.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

constexpr float kLowestFrequency = 20;
constexpr float kHighestFrequency = 16000;

bool IsAudible(float frequency) {
    return frequency >= kLowestFrequency && frequency <= kHighestFrequency;
}

bool NoneBelow(const std::vector<float>& values, float least) {
    return std::ranges::all_of(values, [=](float value) { return value >= least; });
}

void DescribeWave(EffectLayer& layer, Fields& fields) {
    fields.Required("wave", layer.wave);
    fields("pitch", layer.pitch);
    fields("partials", layer.partials);
    fields("vibrato", layer.vibrato);
    fields("flutter", layer.flutter);
    fields("rough", layer.rough);
    // Cuts both ways: a Tone without a pitch fails, and so does Noise with one.
    fields.Check(layer.pitch.IsSet() == (layer.wave != EffectLayer::Wave::Noise), "pitch",
                 "a pitch for every wave but Noise");
    fields.Check(!layer.partials.empty() && NoneBelow(layer.partials, 1), "partials", "multiples from 1 up");
}

void DescribeFilters(EffectLayer& layer, Fields& fields) {
    fields("low", layer.low);
    fields("high", layer.high);
    fields("band", layer.band);
    fields("q", layer.q);
    fields("formants", layer.formants);
    fields.Check(layer.q > 0, "q", "a sharpness above 0");
    fields.Check(std::ranges::all_of(layer.formants, IsAudible), "formants", "frequencies from 20 to 16000");
}

void DescribeEnvelope(EffectLayer& layer, Fields& fields) {
    fields("attack", layer.attack);
    fields("hold", layer.hold);
    fields.Required("decay", layer.decay);
    fields("level", layer.level);
    // With attack and decay above 0 and hold not below it, a strike always takes some time.
    fields.Check(layer.attack > 0, "attack", "a time above 0");
    fields.Check(layer.hold >= 0, "hold", "a time from 0 up");
    fields.Check(layer.decay > 0, "decay", "a time above 0");
    fields.Check(layer.level > 0, "level", "a level above 0");
}

void DescribeStrikes(EffectLayer& layer, Fields& fields) {
    fields("at", layer.at);
    fields("notes", layer.notes);
    fields("scatter", layer.scatter);
    fields("over", layer.over);
    fields("vary", layer.vary);
    // `EffectRecipe::Length` takes the greatest of these times, so there must be one.
    fields.Check(!layer.at.empty() && NoneBelow(layer.at, 0), "at", "times from 0 up");
    fields.Check(layer.notes.empty() || layer.notes.size() == layer.at.size(), "notes",
                 "a note for each time");
    // Both are zero or both are above it: 3 strikes over 0 seconds fail, and so do 0 strikes over
    // 0.5 seconds.
    fields.Check(layer.scatter == 0 ? layer.over == 0 : layer.scatter > 0 && layer.over > 0, "scatter",
                 "a count together with the time that it spreads over");
}

}  // namespace

// Interpolates by ratio, so that equal progress within a span is an equal musical interval. Points
// 100, 200 and 800 at 0.75 give place 1.5, and so 200 * 4^0.5 = 400. Needs at least one point.
float Glide::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // At the end both indices are the last point, and the ratio is 1.
    const std::size_t after = std::min(before + 1, points.size() - 1);
    return points[before] * std::pow(points[after] / points[before], place - static_cast<float>(before));
}

void ReadValue(const Node& node, Glide& glide, Fields& fields) {
    if (node.IsList()) {
        fields.Read(node, glide.points);
    } else {
        glide.points = {node.AsFloat()};
    }
    // An empty list is refused, so an unset glide means that the field was left out. The range
    // also keeps the division in `Glide::At` away from 0.
    if (!glide.IsSet() || !std::ranges::all_of(glide.points, IsAudible)) {
        node.Expected("frequencies from 20 to 16000");
    }
}

void Wobble::Describe(Fields& fields) {
    fields.Required("rate", rate);
    fields.Required("depth", depth);
}

void EffectLayer::Describe(Fields& fields) {
    DescribeWave(*this, fields);
    DescribeFilters(*this, fields);
    DescribeEnvelope(*this, fields);
    DescribeStrikes(*this, fields);
}

EffectRecipe EffectRecipe::Read(const Node& document) {
    EffectRecipe recipe;
    Fields::Load(document, recipe);
    return recipe;
}

void EffectRecipe::Describe(Fields& fields) {
    fields("layers", layers);
    fields("peak", peak);
    fields("room", room);
    fields.Check(!layers.empty(), "layers", "at least one layer");
    fields.Check(peak <= -1, "peak", "at most -1, which leaves room for the encoder");
    fields.Check(room >= 0 && room <= 1, "room", "a share from 0 to 1");
}

// The layer that ends last decides. Strikes at 0 and 0.3, spread over 0.2 and lasting 0.101 each,
// end at 0.601 seconds; any room above 0 adds the whole tail, which makes 1.101.
float EffectRecipe::Length() const {
    float end = 0;
    for (const EffectLayer& layer : layers) {
        end = std::max(end, std::ranges::max(layer.at) + layer.over + layer.Duration());
    }
    return room > 0 ? end + kRoomTail : end;
}

}  // namespace Marrowvale
