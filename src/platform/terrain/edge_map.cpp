/*
 * Builds a grid of signed distances to the edges of bands and discs, and reads it back between its
 * points. Courses are smoothed into short straight pieces, and each piece is stamped onto the
 * points near it; a pond is a piece without length. All points start at the reach, and stamps only
 * bring them down. Shores are shifted by noise after the last stamp, so that the stamps compare
 * true distances.
 */
#include "platform/terrain/edge_map.h"

#include "platform/base/parallel.h"
#include "platform/terrain/noise.h"

namespace Marrowvale {
namespace {

constexpr float kPieceLength = 8;
constexpr float kShoreWander = 2.2f;
constexpr float kShoreWanderSize = 17;
constexpr float kPondFillet = 5;
constexpr int kShoreStrand = 100;

/// Short straight pieces along the Catmull-Rom spline through `path`.
std::vector<Vector2> Smoothed(const std::vector<Vector2>& path) {
    // The path must not be empty. A single point gives a curve of one point, from which nothing is
    // stamped.
    std::vector<Vector2> curve{path.front()};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 from = path[i];
        const Vector2 to = path[i + 1];
        // The slope at a point is half the way between its two neighbours. An end point stands in
        // for the neighbour it lacks: for 0, 10, 30 on a line, the first stretch leaves at 5 and
        // arrives at 15.
        const Vector2 leaving = (to - path[i > 0 ? i - 1 : i]) / 2;
        const Vector2 arriving = (path[std::min(i + 2, path.size() - 1)] - from) / 2;
        const Vector2 square = 3 * (to - from) - 2 * leaving - arriving;
        const Vector2 cube = 2 * (from - to) + leaving + arriving;
        // A stretch of 20 would need 3 pieces and gets 4; one of 100 gets 13. Beyond 256 the
        // pieces grow longer than `kPieceLength`.
        const int pieces = Clamp(CeilToInt(Distance(from, to) / kPieceLength), 4, 32);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            curve.push_back(from + t * (leaving + t * (square + t * cube)));
        }
    }
    return curve;
}

}  // namespace

EdgeMap EdgeMap::Shores(const Landscape& landscape, const Lattice& lattice, float reach) {
    // The extra width hides the seam between shifted points and those left alone at the limit. For
    // a reach of 10 the limit is 14.4, and a point at 14.3 shifted by -2.2 is still cut to 10.
    EdgeMap map(lattice, reach + 2 * kShoreWander, landscape.rivers);
    for (const Landscape::Spot& pond : landscape.ponds) map.Stamp(pond.at, pond.at, pond.radius, kPondFillet);

    const Noise wander(landscape.seed, kShoreStrand);
    // Each row writes only its own points, so rows need no lock between them.
    ParallelFor(lattice.side, [&](int row) {
        for (int column = 0; column < lattice.side; ++column) {
            float& distance = map.distances[lattice.Index(column, row)];
            if (distance < map.reach) {
                distance += kShoreWander * wander.Smooth(lattice.Point(column, row), kShoreWanderSize);
            }
            distance = std::min(distance, reach);
        }
    });
    return map;
}

EdgeMap::EdgeMap(const Lattice& lattice, float reach, const std::vector<Landscape::Course>& courses)
    : lattice(lattice), reach(reach), distances(lattice.Count(), reach) {
    for (const Landscape::Course& course : courses) {
        const std::vector<Vector2> curve = Smoothed(course.path);
        for (std::size_t i = 1; i < curve.size(); ++i) Stamp(curve[i - 1], curve[i], course.width / 2);
    }
}

float EdgeMap::At(Vector2 point) const {
    const Vector2 cell = (point - lattice.corner) / lattice.step;
    // Stops one short of the last point, since the next one is read too; the lattice needs at
    // least two points a side. With 5 points, a place of 6.3 gives column 3 and a share of 1,
    // which is the value of point 4.
    const int column = Clamp(FloorToInt(cell.x), 0, lattice.side - 2);
    const int row = Clamp(FloorToInt(cell.y), 0, lattice.side - 2);
    const float across = Clamp01(cell.x - static_cast<float>(column));
    return Lerp(Lerp(At(column, row), At(column + 1, row), across),
                Lerp(At(column, row + 1), At(column + 1, row + 1), across),
                Clamp01(cell.y - static_cast<float>(row)));
}

void EdgeMap::Stamp(Vector2 from, Vector2 to, float radius, float fillet) {
    // The range of points whose own distance could be below `reach`, cut to the lattice. It is
    // empty, with first above last, for a piece far outside.
    const auto span = [&](float a, float b, float corner) {
        const float first = (std::min(a, b) - radius - reach - corner) / lattice.step;
        const float last = (std::max(a, b) + radius + reach - corner) / lattice.step;
        return std::pair(std::max(CeilToInt(first), 0), std::min(FloorToInt(last), lattice.side - 1));
    };
    const auto [first_column, last_column] = span(from.x, to.x, lattice.corner.x);
    const auto [first_row, last_row] = span(from.y, to.y, lattice.corner.y);
    const Vector2 line = to - from;
    // The lower bound avoids a division by zero for a disc, whose share is then zero, so distances
    // are taken from `from`.
    const Vector2 share = line / std::max(line.LengthSquared(), kNoDirection);
    for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            const Vector2 offset = lattice.Point(column, row) - from;
            float& distance = distances[lattice.Index(column, row)];
            const float own = Distance(offset, line * Clamp01(Dot(offset, share))) - radius;
            // The closer the two distances, the deeper the fillet. With a fillet of 5 and both at
            // 2, the overlap is 1 and the result 2 - 1.25 = 0.75. Points still at `reach` have
            // nothing to blend with.
            const float overlap = distance < reach ? InverseLerp(fillet, 0, std::abs(own - distance)) : 0;
            distance = std::min(distance, own) - overlap * overlap * fillet / 4;
        }
    }
}

}  // namespace Marrowvale
