/*
 * Works out a colour for each texel of a square picture of the land. `PaintLand` sets up a lattice
 * of texel centres and a `Painter`, then fills the rows in parallel. For each texel the painter
 * gathers one `Sample` of height, slope, distances and noise, and passes the colour through its
 * layers, where a later one covers an earlier one. The edge maps are built in the constructor;
 * after that the painter is only read, which lets the rows share it.
 */
#include "platform/base/parallel.h"
#include "platform/terrain/edge_map.h"
#include "platform/terrain/landscape.h"
#include "platform/terrain/noise.h"

namespace Marrowvale {
namespace {

constexpr float kScrubReach = 2.2f;  // in widths of the green banks
constexpr float kRoadVerge = 1.5f;
constexpr float kWetShore = 1.6f;
// A slope of 0.36 is about 20 degrees, one of 0.56 about 29.
constexpr float kRockFrom = 0.36f;  // slopes, as rise over run
constexpr float kRockAll = 0.56f;
constexpr float kStratum = 3.4f;  // the thickness of a light and a dark band of rock

/// Lays the ground's colours on one another: sand, patches, greenery, rock, snow, roads, mud.
class Painter {
public:
    // Members are set in the order they are declared, so `land` and `lattice` must stay ahead of
    // `green_reach` and the maps that use them. The reach includes the cutoff of the mud, so
    // shores are known far enough out even with banks of 0. With banks of 12 it is 2.2 * 12 + 3.2
    // = 29.6.
    Painter(const Landscape& landscape, const HeightField& heights, const Lattice& lattice)
        : land(landscape),
          colors(landscape.colors),
          heights(heights),
          lattice(lattice),
          green_reach(kScrubReach * land.water.banks + 2 * kWetShore),
          shores(EdgeMap::Shores(landscape, lattice, green_reach)),
          roads(lattice, kRoadVerge, landscape.roads) {}

    Color ColorAt(int column, int row) const {
        const Sample sample = SampleAt(column, row);
        Color color = Sand(sample);
        color = AddPatches(color, sample);
        color = AddGreenery(color, sample);
        color = AddRock(color, sample);
        color = AddSnow(color, sample);
        color = AddRoad(color, sample);
        color = AddMud(color, sample);
        return color.Shaded(1 + 0.022f * sample.grain).WithAlpha(1);
    }

private:
    struct Sample {
        Vector2 point;
        float height;
        float slope;
        float shore;
        float road;
        // Noise at three sizes, which frays every border.
        float broad;
        float blotch;
        float grain;
    };

    Sample SampleAt(int column, int row) const {
        const Vector2 point = lattice.Point(column, row);
        const float height = heights.HeightAt(point.x, point.y);
        const float step = heights.Spacing();
        // Differences are taken across two steps of the height grid: with a step of 2, a rise of 2
        // from one side to the other is a slope of 2 / 4 = 0.5.
        const Vector2 rise{
            heights.HeightAt(point.x + step, point.y) - heights.HeightAt(point.x - step, point.y),
            heights.HeightAt(point.x, point.y + step) - heights.HeightAt(point.x, point.y - step)};
        return {point,
                height,
                rise.Length() / (2 * step),
                shores.At(column, row),
                roads.At(column, row),
                broad.Smooth(point, 31),
                blotches.Rough(point, 8.5f),
                grains.Smooth(point, 1.3f)};
    }

    Color Sand(const Sample& sample) const {
        const float drift = sample.broad + 0.3f * sample.blotch + 0.06f * sample.grain;
        const Color low = Lerp(colors.sand, colors.earth, 0.6f * SmoothStep(0.1f, 0.75f, drift));
        const float pale = 0.45f * SmoothStep(-0.15f, -0.8f, drift) +
                           0.7f * SmoothStep(0.2f, land.dunes.height + 0.5f, sample.height);
        // The two parts of `pale` can add up to 1.15, hence the clamp.
        return Lerp(low, colors.crest, Clamp01(pale));
    }

    Color AddPatches(Color color, const Sample& sample) const {
        // Fray scales the distance from the patch. Its floor of 0.6 keeps a patch within radius /
        // 0.6, about 1.67 times its radius.
        const float fray =
            std::max(1 + 0.45f * sample.broad + 0.42f * sample.blotch + 0.08f * sample.grain, 0.6f);
        for (const Landscape::Patch& patch : land.patches) {
            const float away_squared = (sample.point - patch.at).LengthSquared() * fray * fray;
            if (away_squared >= patch.radius * patch.radius) continue;
            const float cover = SmoothStep(patch.radius, 0.55f * patch.radius, std::sqrt(away_squared));
            color = Lerp(color, patch.color, cover * patch.color.a);
        }
        return color;
    }

    Color AddGreenery(Color color, const Sample& sample) const {
        // The test for 0 also guards the division below.
        if (sample.shore >= green_reach || land.water.banks == 0) return color;
        const float widths = sample.shore / land.water.banks;
        const float dryness = widths + 0.4f * sample.broad + 0.3f * sample.blotch + 0.07f * sample.grain;
        // The second factor has no noise in it, so scrub is gone at 2.2 widths however the first
        // one frays, and the early return above leaves no visible edge.
        const float scrub = SmoothStep(1.7f, 1.1f, dryness) * SmoothStep(kScrubReach, 1.6f, widths);
        const Color grass = colors.grass.Shaded(0.9f + 0.14f * Clamp01(dryness) + 0.06f * sample.blotch);
        return Lerp(Lerp(color, colors.scrub, 0.8f * scrub), grass, SmoothStep(1.05f, 0.7f, dryness));
    }

    Color AddRock(Color color, const Sample& sample) const {
        const float above_dunes = sample.height - land.dunes.height;
        // Low ground needs a steeper slope to turn to rock, which favours sand on the sides of
        // dunes. At 5 below the dune height the last term is 0.06 * -6 = -0.36, so without noise
        // rock starts at a slope of 0.72 instead of 0.36.
        const float steep = SmoothStep(kRockFrom, kRockAll,
                                       sample.slope + 0.12f * sample.blotch + 0.06f * sample.grain +
                                           0.06f * std::min(above_dunes - 1, 0.0f));
        const float high = SmoothStep(1, 8, above_dunes + 3 * sample.blotch);
        const float cover = std::max(steep, 0.45f * high);
        if (cover == 0) return color;
        const float band = std::sin(2 * kPi * (sample.height + sample.broad) / kStratum);
        // The bands fade with `steep`, so level rock high up shows none.
        return Lerp(color, colors.rock.Shaded(1 + 0.11f * band * steep), cover);
    }

    Color AddSnow(Color color, const Sample& sample) const {
        // With the default snow line of infinity this is minus infinity, and no snow is laid.
        const float above = sample.height + 2.5f * sample.blotch + 0.6f * sample.grain - land.snow_line;
        return Lerp(color, colors.snow, SmoothStep(-0.6f, 0.6f, above));
    }

    Color AddRoad(Color color, const Sample& sample) const {
        if (sample.road >= kRoadVerge) return color;
        const float edge = sample.road + 0.4f * sample.blotch + 0.25f * sample.grain;
        // Feet and hooves wear the middle pale.
        const Color worn = Lerp(colors.road, colors.crest, 0.35f * SmoothStep(-0.5f, -1.5f, edge));
        return Lerp(color, worn, 0.85f * SmoothStep(0.6f, -0.3f, edge));
    }

    Color AddMud(Color color, const Sample& sample) const {
        if (sample.shore >= 2 * kWetShore) return color;
        const float wet = SmoothStep(kWetShore, 0.4f * kWetShore, sample.shore + 0.7f * sample.blotch);
        // With a level of -0.6 and a depth of 1.6, a bed at -1.4 gives 0.8 / 1.6 = 0.5, so the
        // water's colour takes 0.6 of the mix below.
        const float depth = Clamp01((land.water.level - sample.height) / land.water.depth);
        const Color bed = Lerp(colors.crest, land.water.color.Shaded(0.7f), 0.3f + 0.6f * depth);
        return Lerp(color, Lerp(colors.mud, bed, SmoothStep(0, -kWetShore, sample.shore)), wet);
    }

    const Landscape& land;
    const Landscape::Palette& colors;
    const HeightField& heights;
    Lattice lattice;
    float green_reach;
    EdgeMap shores;
    EdgeMap roads;
    // Strands 10 to 12 keep clear of 0 to 3, which `Relief` draws from the same seed.
    Noise broad{land.seed, 10};
    Noise blotches{land.seed, 11};
    Noise grains{land.seed, 12};
};

}  // namespace

std::vector<std::uint32_t> PaintLand(const Landscape& landscape, const HeightField& heights, int side) {
    const Bounds& bounds = heights.GetBounds();
    const float texel = bounds.Size().x / static_cast<float>(side);
    // Points sit at texel centres, half a texel in from the edge. The texel size from X serves
    // both axes, so the land has to be square.
    const Lattice lattice{{bounds.min.x + texel / 2, bounds.min.z + texel / 2}, texel, side};
    const Painter painter(landscape, heights, lattice);

    std::vector<std::uint32_t> texels(lattice.Count());
    ParallelFor(side, [&](int row) {
        for (int column = 0; column < side; ++column) {
            texels[lattice.Index(column, row)] = painter.ColorAt(column, row).Packed();
        }
    });
    return texels;
}

}  // namespace Marrowvale
