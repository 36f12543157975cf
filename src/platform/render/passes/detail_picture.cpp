/*
 * Paints a picture of 256 by 256 from six layers of gradient noise. Each layer has a fixed seed,
 * so the picture does not vary between calls, and each repeats over the unit square, so copies
 * join without a seam.
 */
#include "platform/render/passes/detail_picture.h"

#include "platform/math/color.h"
#include "platform/math/random.h"

namespace Marrowvale {
namespace {

constexpr int kSide = 256;

/// Smooth noise from -1 to 1 that repeats over the unit square.
class TilingNoise {
public:
    explicit TilingNoise(int cells, std::uint64_t seed) : cells(cells) {
        Random random(seed);
        for (int i = 0; i < cells * cells; ++i) {
            const float angle = random.Range(0.0f, 2 * kPi);
            // In the middle of a cell each corner is 0.71 away, so slopes of length 1 would reach
            // only about 0.71; 1.5 stretches that to about 1.
            slopes.push_back(Vector2{std::cos(angle), std::sin(angle)} * 1.5f);
        }
    }

    float operator()(Vector2 point) const {
        point *= static_cast<float>(cells);
        // The cast cuts towards 0, so points must not be negative; the painter passes 0 to
        // 255/256.
        const int column = static_cast<int>(point.x);
        const int row = static_cast<int>(point.y);
        const Vector2 within = point - Vector2{static_cast<float>(column), static_cast<float>(row)};
        const auto corner = [&](int x, int y) {
            const Vector2 slope =
                slopes[static_cast<std::size_t>((row + y) % cells * cells + (column + x) % cells)];
            return Dot(slope, within - Vector2{static_cast<float>(x), static_cast<float>(y)});
        };
        const float across = SmoothStep(0, 1, within.x);
        return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                    SmoothStep(0, 1, within.y));
    }

private:
    int cells;
    std::vector<Vector2> slopes;
};

}  // namespace

Bitmap PaintDetailPicture() {
    const TilingNoise bends(5, 1), patches(3, 2), tufts(22, 3), grain(90, 4), broad(12, 5), swell(8, 6);
    Bitmap picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vector2 at = Vector2{static_cast<float>(x), static_cast<float>(y)} / kSide;
            // A ripple climbs gently and drops steeply, and whole patches of sand lie smooth.
            const float phase = Wrap(at.x * 9 + at.y * 21 + bends(at) * 1.3f + broad(at) * 0.3f, 1);
            // A phase of 0.35 is halfway up and gives 0, 0.7 is the crest at 1, and 0.85 is
            // halfway down at 0. The factors 9 and 21 are whole, so the phase agrees across the
            // tile's edges.
            const float ridge = (phase < 0.7f ? phase / 0.7f : (1 - phase) / 0.3f) * 2 - 1;
            const float ripples = ridge * SmoothStep(-0.35f, 0.5f, patches(at)) * 0.6f + grain(at) * 0.3f;
            // The narrow step gives tufts clear edges, and taking off 0.5 centres the result on 0,
            // as `channel` expects.
            const float growth =
                SmoothStep(-0.15f, 0.15f, tufts(at) + swell(at) * 0.6f) - 0.5f + grain(at) * 0.5f;
            const auto channel = [](float value) { return 0.5f + value / 2; };
            picture.At(x, y) =
                Color{channel(ripples), channel(growth), channel(broad(at)), channel(swell(at))}.Packed();
        }
    }
    return picture;
}

}  // namespace Marrowvale
