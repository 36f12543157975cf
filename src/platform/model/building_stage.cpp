/*
 * Cuts a composed building down to a share of its height and puts scaffolding around it. Each
 * piece is dropped, kept whole or clipped; a clipped solid is then closed along the rim that the
 * clipping returns. The largest piece left that grows with the building decides where the scaffold
 * stands, so the scaffold comes last.
 */
#include "platform/model/building_stage.h"

#include "platform/model/mesh_baking.h"

namespace Marrowvale {
namespace {

constexpr float kSmallestCut = 1.6f;  // a smaller piece is there whole or not at all
constexpr float kWallThickness = 0.35f;
constexpr float kFloorHeight = 0.06f;
constexpr float kScaffoldGap = 0.3f;
constexpr float kScaffoldBay = 2.4f;
constexpr float kScaffoldHeadroom = 0.9f;
constexpr float kLowestWalkway = 1.2f;

/// Keeps what lies below `height`, and gives the points where edges cross it.
Polygon Clip(Shape& shape, float height) {
    Polygon rim;
    // The list is emptied first because the clipped facets are added back to the same shape.
    for (const Facet& facet : std::exchange(shape.facets, {})) {
        Polygon kept;
        for (std::size_t i = 0; i < facet.points.size(); ++i) {
            const Vector3 from = facet.points[i];
            const Vector3 to = facet.points[(i + 1) % facet.points.size()];
            if (from.y <= height) kept.push_back(from);
            // Only an edge with its ends on different sides goes on, so the two heights below
            // always differ. An edge from y 1 to y 3 cut at 2.5 gives t = 0.75.
            if ((from.y <= height) == (to.y <= height)) continue;
            kept.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
            rim.push_back(kept.back());
        }
        shape.Add(std::move(kept), facet.band, facet.stripe);
    }
    return rim;
}

/// Closes a solid that was cut along `rim`: as walls about a floor if it is wide enough, or else flat.
void Close(Shape& shape, Polygon rim, float floor) {
    // Needs at least one rim point; CutToStage checks for that.
    Bounds extent{rim[0], rim[0]};
    Vector3 centre;
    for (const Vector3 point : rim) {
        extent.Include(point);
        centre += point / static_cast<float>(rim.size());
    }
    const auto bearing = [&](Vector3 point) { return std::atan2(point.x - centre.x, point.z - centre.z); };
    // The rim arrives facet by facet, not in order around the solid. Sorting by bearing makes one
    // loop of it, provided that the outline meets each bearing from the centre once.
    std::sort(rim.begin(), rim.end(), [&](Vector3 a, Vector3 b) { return bearing(a) < bearing(b); });
    const Vector3 half = extent.Extents();
    // Below a half width of 0.7 the cut is capped flat. Above it, the scale factors for the inner
    // ring stay at 0.5 or more and can't turn it inside out.
    if (std::min(half.x, half.z) < 2 * kWallThickness || floor >= centre.y) return shape.Add(std::move(rim));

    Polygon inner;
    Polygon bottom;
    for (const Vector3 point : rim) {
        // With a half width of 1.4 the factor is 0.75, which puts the inner face at 1.05, one wall
        // thickness in.
        inner.push_back(centre +
                        Scale(point - centre, {1 - kWallThickness / half.x, 1, 1 - kWallThickness / half.z}));
        bottom.push_back({inner.back().x, floor, inner.back().z});
    }
    shape.Loft({rim, inner, bottom});
    shape.Add(std::move(bottom));
    shape.solid = false;
}

void AddScaffold(Composer& building, const Bounds& walls, float height) {
    const Node* pole = Composer::FindEntry("_scaffold_pole");
    const Node* rail = Composer::FindEntry(height < kLowestWalkway ? "_scaffold_line" : "_scaffold_walkway");
    if (!pole || !rail) return;
    const Vector3 half = walls.Extents() + Vector3::One() * kScaffoldGap;
    for (const int side : {0, 1, 2, 3}) {
        const Quaternion turn = Quaternion::Yaw(90 * static_cast<float>(side));
        const float length = 2 * (side % 2 ? half.z : half.x);
        // Flat() drops the centre's height, so the poles start at ground level. Odd sides run
        // along the building's depth, hence the swapped half sizes.
        const Vector3 middle = walls.Center().Flat() + turn * Vector3{0, 0, side % 2 ? half.x : half.z};
        // Rounding up keeps the spacing within one bay: a side of 6 gets 3 bays of 2.
        const int bays = CeilToInt(length / kScaffoldBay);
        // No pole is set at the far end, since the neighbouring side starts with one at that
        // corner.
        for (int bay = 0; bay < bays; ++bay) {
            const Vector3 along{length * (static_cast<float>(bay) / static_cast<float>(bays) - 0.5f)};
            building.Add(*pole,
                         PartFrame::Of({middle + turn * along, turn, {1, height + kScaffoldHeadroom, 1}}));
        }
        // Neighbouring sides carry their rails at different heights, so these don't run into each
        // other at the corners.
        const Vector3 up{0, height * (side % 2 ? 0.8f : 0.72f), 0};
        building.Add(*rail, PartFrame::Of({middle + up, turn, {length, 1, 1}}));
    }
}

}  // namespace

void CutToStage(Composer& building, int percent) {
    const Bounds whole = MeshBaking::BoundsOf(building.pieces);
    const float height = whole.max.y * static_cast<float>(percent) / kFinishedPercent;
    std::vector<Piece> standing;
    for (Piece& piece : building.pieces) {
        const Bounds bounds = piece.GetBounds();
        // A piece without a due percentage grows with the cut; the others appear whole once their
        // percentage is reached.
        const bool rises = piece.due == 0;
        if (rises ? bounds.min.y >= height || piece.shape.sheet : piece.due > percent) continue;
        piece.finish.glow = 0;
        if (rises && bounds.max.y > height) {
            if (bounds.Size().Length() < kSmallestCut) continue;
            // Blocks that overlap must not end in one plane, where their tops would flicker.
            const Polygon rim = Clip(piece.shape, height + 0.003f * static_cast<float>(standing.size() % 16));
            // Only a closed solid with a real cut gets new faces; anything else that was clipped
            // stays open and is marked as a sheet.
            if (piece.shape.solid && !rim.empty()) {
                Close(piece.shape, rim, bounds.min.y + kFloorHeight);
            } else {
                piece.shape.sheet = true;
            }
        }
        standing.push_back(std::move(piece));
    }
    // The scaffold goes around the piece with the largest box after cutting, or around the whole
    // building if none qualifies.
    Bounds walls = whole;
    float largest = 0;
    for (const Piece& piece : standing) {
        const Bounds bounds = piece.GetBounds();
        const Vector3 size = bounds.Size();
        if (piece.shape.facets.empty() || piece.due > 0 || size.x * size.y * size.z <= largest) continue;
        largest = size.x * size.y * size.z;
        walls = bounds;
    }
    // The old list holds moved-from pieces by now, so it is replaced before the scaffold is added.
    building.pieces = std::move(standing);
    AddScaffold(building, walls, std::min(height, walls.max.y));
}

}  // namespace Marrowvale
