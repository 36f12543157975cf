#include "platform/base/parallel.h"
#include "platform/terrain/edge_map.h"
#include "platform/terrain/landscape.h"
#include "platform/terrain/noise.h"

namespace Marrowvale {
namespace {

constexpr float kSpacing = 2;
constexpr float kWindwardShare = 0.68f;  // of a dune's length; the lee side is the steeper one
constexpr float kRimRise = 55;           // how far beyond the play area the rim reaches its full height
constexpr float kFlatRemainder = 0.04f;  // of the relief that levelled ground keeps
constexpr float kValleyWidth = 30;       // from a shore to where the land has its own height again
constexpr float kBankWidth = 6;
constexpr float kShelfCurve = 0.035f;  // how quickly the bed steepens away from a shore
constexpr float kFordDepth = 0.34f;
constexpr float kFordBlend = 6;

/// From 0 to 1, quickly at first.
float EaseOut(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left;
}

/// A skirt of rubble, a cliff and a level top, as `t` goes from 0 at the foot to 1 at the top's edge.
float MesaProfile(float t) {
    const float skirt = InverseLerp(0, 0.7f, t);
    return 0.3f * skirt * skirt + 0.7f * SmoothStep(0.45f, 1, t);
}

/// Works out the height of any point. All dry land lies at or above 0, so water shows only where it is dug.
class Relief {
public:
    explicit Relief(const Landscape& landscape)
        : land(landscape),
          wind{std::sin(Radians(land.dunes.direction)), std::cos(Radians(land.dunes.direction))} {}

    float HeightAt(Vector2 point, float shore) const {
        const float dry = (Dunes(point) + Rim(point)) * Unlevelled(point) + Hills(point);
        if (shore >= kValleyWidth) return dry;
        if (shore < 0) return land.water.level - DepthAt(point, -shore);
        return land.water.level * (1 - EaseOut(shore / kBankWidth)) +
               dry * SmoothStep(0, kValleyWidth, shore);
    }

private:
    float Dunes(Vector2 point) const {
        const float length = land.dunes.length;
        const float phase = Wrap(Dot(point, wind) / length + 0.55f * bends.Rough(point, 1.7f * length), 1);
        const float wave = phase < kWindwardShare ? SmoothStep(0, kWindwardShare, phase)
                                                  : SmoothStep(1, kWindwardShare, phase);
        const float strength = SmoothStep(-0.8f, 0.6f, swells.Smooth(point, 2.1f * length));
        return land.dunes.height * strength * (0.25f + 0.75f * wave);
    }

    float Rim(Vector2 point) const {
        const Vector2 offset = point - land.center;
        const Vector2 outside{std::max(std::abs(offset.x) - land.size / 2, 0.0f),
                              std::max(std::abs(offset.y) - land.size / 2, 0.0f)};
        const float rise = SmoothStep(0, kRimRise, outside.Length());
        if (rise == 0) return 0;
        const float ridge = crags.Ridged(point, 85) * SmoothStep(-0.6f, 0.5f, swells.Smooth(point, 150));
        const float table = tables.Rough(point, 75) - (1 - rise);
        return std::max(land.rim.ridges * ridge * rise,
                        land.rim.mesas * MesaProfile(InverseLerp(0, 0.45f, table)));
    }

    float Hills(Vector2 point) const {
        float height = 0;
        for (const Landscape::Hill& hill : land.hills) {
            const float away = Distance(point, hill.at) / hill.radius;
            if (away > 1.5f) continue;
            const float inward = 1 - away * (1 + 0.22f * tables.Rough(point, 0.9f * hill.radius));
            const float share = hill.mesa
                                    ? MesaProfile(inward / 0.55f)
                                    : SmoothStep(0, 1, inward) * (0.6f + 0.4f * crags.Ridged(point, 34));
            height = std::max(height, hill.height * share);
        }
        return height;
    }

    float Unlevelled(Vector2 point) const {
        float share = 1;
        for (const Landscape::Flat& flat : land.flats) {
            share *= SmoothStep(flat.radius, flat.radius + flat.blend, Distance(point, flat.at));
        }
        return Lerp(kFlatRemainder, 1, share);
    }

    float DepthAt(Vector2 point, float offshore) const {
        float depth = land.water.depth;
        for (const Landscape::Spot& ford : land.fords) {
            const float away = SmoothStep(ford.radius, ford.radius + kFordBlend, Distance(point, ford.at));
            depth = std::min(depth, Lerp(kFordDepth, land.water.depth, away));
        }
        // The bank's slope carries on under water: a kink there would show the grid in the water's edge.
        const float bank_slope = -2 * land.water.level / kBankWidth;
        return depth * std::tanh(offshore * (bank_slope + kShelfCurve * offshore) / depth);
    }

    const Landscape& land;
    Vector2 wind;
    Noise bends{land.seed, 0};
    Noise swells{land.seed, 1};
    Noise crags{land.seed, 2};
    Noise tables{land.seed, 3};
};

}  // namespace

HeightField RaiseLand(const Landscape& landscape) {
    const int cells = 2 * CeilToInt((landscape.size / 2 + landscape.margin) / kSpacing);
    const float extent = static_cast<float>(cells) * kSpacing / 2;
    const Lattice lattice{landscape.center - Vector2{extent, extent}, kSpacing, cells + 1};
    const EdgeMap shores = EdgeMap::Shores(landscape, lattice, kValleyWidth);
    const Relief relief(landscape);

    std::vector<float> heights(lattice.Count());
    ParallelFor(lattice.side, [&](int row) {
        for (int column = 0; column < lattice.side; ++column) {
            heights[lattice.Index(column, row)] =
                relief.HeightAt(lattice.Point(column, row), shores.At(column, row));
        }
    });
    return {lattice.corner, cells, kSpacing, std::move(heights)};
}

}  // namespace Marrowvale
