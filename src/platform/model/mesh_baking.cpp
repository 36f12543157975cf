/*
 * Thins out a list of pieces and turns it into one indexed mesh. DropSmallPieces and
 * DropHiddenFaces change the pieces in place, and Bake then reads what is left. Small pieces have
 * to go before hidden faces: a piece dropped afterwards could already have hidden part of a
 * neighbour, and would leave a hole. Hull answers whether a face lies within another piece, and
 * PieceBaker writes a piece's triangles with colour, bone and sway packed into the vertices.
 */
#include "platform/model/mesh_baking.h"

#include <bit>

#include "platform/math/random.h"

namespace Marrowvale::MeshBaking {
namespace {

constexpr float kSmallPiece = 0.012f;  // its area over the square of the model's diagonal
constexpr float kMostAreaLost = 0.12f;
constexpr float kTouching = 0.002f;
constexpr float kCreaseCosine = 0.3f;  // a smooth piece keeps any edge that is sharper
constexpr float kGroundShade = 0.12f;
constexpr float kGroundShadeHeight = 0.7f;
constexpr float kUndersideTone = 0.9f;

Vector3 NormalOf(const Facet& facet) {
    const Vector3 area = AreaVector(facet.points);
    // A facet without area gets a zero normal instead of a division by zero; as a plane of a Hull
    // it then excludes nothing.
    return area / std::max(area.Length(), std::numeric_limits<float>::min());
}

float AreaOf(const Piece& piece) {
    float area = 0;
    for (const Facet& facet : piece.shape.facets) area += AreaVector(facet.points).Length() / 2;
    return piece.shape.sheet ? 2 * area : area;
}

/// The space within a solid piece.
class Hull {
public:
    explicit Hull(const Piece& piece) : piece(&piece), bounds(piece.GetBounds()) {
        for (const Facet& facet : piece.shape.facets) {
            const Vector3 normal = NormalOf(facet);
            planes.emplace_back(normal, Dot(normal, facet.points[0]));
        }
    }

    /// A face that is flush with the hull's own stays: the test is made just in front of it.
    bool Hides(const Piece& owner, const Facet& facet, Vector3 normal) const {
        // Pieces on different bones can move apart and bare the face.
        if (&owner == piece || owner.bone != piece->bone) return false;
        return std::all_of(facet.points.begin(), facet.points.end(),
                           [&](Vector3 point) { return Contains(point + normal * kTouching); });
    }

private:
    bool Contains(Vector3 point) const {
        constexpr float kSlack = kTouching / 4;
        // Being behind all the planes describes a convex space. For a closed shape with dents it
        // covers less than the shape does, which errs towards keeping a face.
        return DistanceSquared(bounds.ClosestPoint(point), point) < kSlack * kSlack &&
               std::all_of(planes.begin(), planes.end(), [&](const auto& plane) {
                   return Dot(plane.first, point) <= plane.second + kSlack;
               });
    }

    const Piece* piece;
    Bounds bounds;
    std::vector<std::pair<Vector3, float>> planes;
};

// Drapes and sway move vertices away from where they are tested, so such a piece must neither hide
// faces nor lose any as hidden.
bool IsRigid(const Piece& piece) {
    return piece.drapes.empty() && piece.finish.sway == 0;
}

std::uint8_t Byte(float share) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255));
}

/// Writes one piece into the mesh, sharing the vertices that come out alike.
class PieceBaker {
public:
    PieceBaker(const Piece& piece, bool grounded, Mesh& mesh)
        : piece(piece), bounds(piece.GetBounds()), grounded(grounded), mesh(mesh) {
        for (const Facet& facet : piece.shape.facets) {
            normals.push_back(NormalOf(facet));
            for (const Vector3 point : facet.points) reach = std::max(reach, Distance(point, piece.origin));
        }
    }

    void Bake() {
        for (std::size_t i = 0; i < normals.size(); ++i) {
            const Facet& facet = piece.shape.facets[i];
            std::vector<MeshVertex> corners;
            for (const Vector3 point : facet.points) corners.push_back(Corner(facet, point, normals[i], 1));
            AddFan(corners);
            if (!piece.shape.sheet) continue;
            corners.clear();
            for (auto point = facet.points.rbegin(); point != facet.points.rend(); ++point) {
                // The front normal is passed in so that smoothing and mottle match the upper side,
                // and the result is turned round only afterwards.
                corners.push_back(Corner(facet, *point, normals[i], kUndersideTone));
                corners.back().normal = -corners.back().normal;
            }
            AddFan(corners);
        }
    }

private:
    MeshVertex Corner(const Facet& facet, Vector3 point, Vector3 normal, float tone) const {
        const Finish& finish = piece.finish;
        const Paint& paint = piece.PaintOf(facet);
        if (finish.glow == 0) tone *= Contact(point) * Mottle(facet, normal);
        return {point,
                piece.shape.smooth ? SmoothNormal(point, normal) : normal,
                paint.color.Shaded(tone).Packed(),
                static_cast<std::uint8_t>(piece.BoneAt(point)),
                Byte(paint.dyed ? 1 : finish.dye),
                Byte(finish.glow),
                Byte(finish.sway * InverseLerp(0, reach, Distance(point, piece.origin)))};
    }

    float Contact(Vector3 point) const {
        if (bounds.Size().y < kTouching) return 1;
        // With the default shade of 0.14 the top gets 1 and the foot 0.86. A grounded piece with
        // its foot at y = 0 comes to 0.86 * 0.88 there, about 0.76.
        const float foot = 1 - piece.finish.shade * InverseLerp(bounds.max.y, bounds.min.y, point.y);
        return grounded ? foot * (1 - kGroundShade * InverseLerp(kGroundShadeHeight, 0, point.y)) : foot;
    }

    /// Drawn by direction, so that the triangles of one flat side stay one colour.
    float Mottle(const Facet& facet, Vector3 normal) const {
        std::uint64_t seed = piece.seed;
        if (!piece.shape.smooth) {
            // Equal normals round to the same number: straight up gives 61, and band 2 adds 422. A
            // smooth piece skips this and has one tone throughout, as differing tones would show
            // its facets.
            const int direction = RoundToInt(Dot(normal, {37, 61, 89}));
            seed += static_cast<std::uint64_t>(direction + 211 * facet.band);
        }
        return 1 + piece.finish.mottle * Random(seed).Range(-1.0f, 1.0f);
    }

    // Adds up the normals of the facets that meet at the point and lie within about 72.5 degrees
    // of this one. The side of a cylinder is rounded that way, while its rim, at 90 degrees, stays
    // hard.
    Vector3 SmoothNormal(Vector3 point, Vector3 own) const {
        Vector3 sum;
        for (std::size_t i = 0; i < normals.size(); ++i) {
            const Polygon& points = piece.shape.facets[i].points;
            if (Dot(normals[i], own) > kCreaseCosine && std::count(points.begin(), points.end(), point) > 0) {
                sum += normals[i];
            }
        }
        return sum.Normalized();
    }

    // A polygon of n corners becomes n - 2 triangles about its first corner, such as 0 1 2 and 0 2
    // 3 for a square. This covers the polygon correctly only if it is convex.
    void AddFan(const std::vector<MeshVertex>& corners) {
        for (std::size_t i = 2; i < corners.size(); ++i) {
            for (const std::size_t corner : {std::size_t{0}, i - 1, i}) {
                mesh.indices.push_back(IndexOf(corners[corner]));
            }
        }
    }

    std::uint32_t IndexOf(const MeshVertex& vertex) {
        // The size is taken before the vertex is added, and so is its index. Comparing bits needs
        // a vertex type without padding. Sharing stops at the piece, since each baker has its own
        // map.
        const auto [entry, added] = known.emplace(std::bit_cast<VertexBits>(vertex), mesh.vertices.size());
        if (added) mesh.vertices.push_back(vertex);
        return entry->second;
    }

    using VertexBits = std::array<std::uint32_t, sizeof(MeshVertex) / sizeof(std::uint32_t)>;

    const Piece& piece;
    Bounds bounds;
    bool grounded;
    Mesh& mesh;
    float reach = 0;
    std::vector<Vector3> normals;
    std::map<VertexBits, std::uint32_t> known;
};

}  // namespace

Bounds BoundsOf(const std::vector<Piece>& pieces) {
    std::optional<Bounds> all;
    for (const Piece& piece : pieces) {
        if (piece.shape.facets.empty()) continue;
        const Bounds own = piece.GetBounds();
        all = all ? Bounds{Min(all->min, own.min), Max(all->max, own.max)} : own;
    }
    return all.value_or(Bounds{});
}

void DropSmallPieces(std::vector<Piece>& pieces) {
    // With a diagonal of 2, a piece counts as small below an area of 0.012 * 4 = 0.048.
    const float small = kSmallPiece * BoundsOf(pieces).Size().LengthSquared();
    std::vector<std::pair<float, std::size_t>> areas;
    float allowance = 0;  // keeps a model that is all small pieces, such as a field of wheat
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float area = AreaOf(pieces[i]);
        allowance += area * kMostAreaLost;
        if (area < small && !pieces[i].essential && pieces[i].finish.glow == 0) areas.emplace_back(area, i);
    }
    std::sort(areas.begin(), areas.end());
    for (const auto& [area, index] : areas) {
        // The smallest go first: with 12 to spend and areas of 5, 5 and 5, two are dropped and the
        // third stays.
        if ((allowance -= area) < 0) break;
        // Clearing only marks the piece, which keeps the indices in `areas` valid until the erase
        // below.
        pieces[index].shape.facets.clear();
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.shape.facets.empty(); });
}

void DropHiddenFaces(std::vector<Piece>& pieces, bool grounded) {
    // Each hull copies its planes and bounds before any face goes, so it stays whole while its own
    // piece loses facets. It also points into `pieces`, which must not grow or shrink meanwhile.
    std::vector<Hull> hulls;
    for (const Piece& piece : pieces) {
        if (piece.shape.solid && IsRigid(piece)) hulls.emplace_back(piece);
    }
    for (Piece& piece : pieces) {
        if (piece.shape.sheet || !IsRigid(piece)) continue;
        std::erase_if(piece.shape.facets, [&](const Facet& facet) {
            const Vector3 normal = NormalOf(facet);
            const auto low = [](Vector3 point) { return point.y < kTouching; };
            const bool underside =
                normal.y < -0.99f && std::all_of(facet.points.begin(), facet.points.end(), low);
            // The ground covers an underside only on the root; on another bone it may lift into
            // view.
            return (grounded && piece.bone == 0 && underside) ||
                   std::any_of(hulls.begin(), hulls.end(),
                               [&](const Hull& hull) { return hull.Hides(piece, facet, normal); });
        });
    }
}

Mesh Bake(const std::vector<Piece>& pieces, bool grounded) {
    Mesh mesh;
    for (const Piece& piece : pieces) PieceBaker(piece, grounded, mesh).Bake();
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.bounds = BoundsOf(pieces);
    return mesh;
}

}  // namespace Marrowvale::MeshBaking
