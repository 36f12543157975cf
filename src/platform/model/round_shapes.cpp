// Shapes that are turned or grown: vessels, domes, rocks, ropes, leaves and cloth.

#include "platform/math/random.h"
#include "platform/model/shape.h"

namespace Marrowvale {
namespace {

constexpr int kLongestPath = 100;

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A whole ring has a flat side toward +Z, and an arc is centred there.
Polygon Ring(float radius, float y, int sides, float arc = 360) {
    // A whole ring of 4 has its points at -45, 45, 135 and 225 degrees. An arc needs one point
    // more than it has sides: 180 degrees in 4 sides runs -90, -45, 0, 45, 90.
    const bool whole = arc >= 360;
    Polygon ring;
    for (int i = 0; i < (whole ? sides : sides + 1); ++i) {
        const float angle = Radians(arc * (Share(i, sides) - (whole ? Share(1, 2 * sides) : 0.5f)));
        ring.push_back({radius * std::sin(angle), y, radius * std::cos(angle)});
    }
    return ring;
}

// The inner Count refuses a written number below 3, which Segments alone would let through. The
// coarse mesh turns 8 sides into 5 and 4 into 3.
int Sides(const ShapeSource& source, int fallback) {
    return source.Segments("sides", source.Count("sides", fallback, 3), 3);
}

/// The points of a profile that a mesh keeps: the coarse one joins each short span to a neighbour.
std::vector<int> KeptPoints(const Polygon& profile, MeshDetail detail) {
    constexpr float kShortSpan = 0.3f;
    const int last = static_cast<int>(profile.size()) - 1;
    float length = 0;
    for (int i = 0; i < last; ++i) length += Distance(profile[i], profile[i + 1]);
    // At fine detail this is 0, so no point fails the test for room below.
    const float shortest = detail == MeshDetail::Coarse ? kShortSpan * length : 0;
    std::vector<int> kept{0};
    for (int i = 1; i < last; ++i) {
        // The widest point stays however short its spans are, or the coarse silhouette would
        // shrink. Of neighbours that are equally wide, only the first passes this test.
        const bool widest =
            std::none_of(profile.begin(), profile.end(), [&](Vector3 p) { return p.x > profile[i].x; }) &&
            profile[i].x > profile[kept.back()].x;
        // Room is measured from the last point kept, so short spans add up. On a straight profile
        // with points at 0, 0.2, 0.4 and 1 the limit is 0.3: 0.2 is dropped and 0.4 is kept.
        const float room =
            std::min(Distance(profile[i], profile[kept.back()]), Distance(profile[i], profile[last]));
        if (widest || room >= shortest) kept.push_back(i);
    }
    kept.push_back(last);
    return kept;
}

/// Turns [radius, height] points about the Y axis.
Shape Revolve(const ShapeSource& source, const Polygon& profile, int default_sides) {
    const float arc = source.Positive("arc", 360);
    const int sides = Sides(source, default_sides);
    std::vector<Polygon> rings;
    const std::vector<int> kept =
        KeptPoints(profile, source.Flag("exact") ? MeshDetail::Fine : source.detail);
    for (const int i : kept) rings.push_back(Ring(profile[i].x, profile[i].y, sides, arc));
    Shape shape{.pattern = Pattern::Bands, .sheet = arc < 360};
    shape.Loft(rings, arc >= 360);
    if (arc >= 360 && !source.Flag("open")) {
        shape.Cap(rings);
        // A single span with both ends closed is convex; a longer profile may have a waist, so it
        // is not trusted to hide anything.
        shape.solid = profile.size() == 2;
    }
    // Joined spans take the colour of the longest among them.
    const auto length = [&](int span) { return Distance(profile[span], profile[span + 1]); };
    for (Facet& facet : shape.facets) {
        const auto joined = static_cast<std::size_t>(facet.band);
        // With points 0, 2 and 3 kept, band 1 becomes span 2, while band 0 stands for spans 0 and
        // 1 and takes the longer. The top cap has the last point's index and no span to search.
        facet.band = kept[joined];
        for (int span = facet.band; joined + 1 < kept.size() && span < kept[joined + 1]; ++span) {
            if (length(span) > length(facet.band)) facet.band = span;
        }
    }
    return shape;
}

Shape Cylinder(const ShapeSource& source) {
    const Vector3 size = source.Size(2, 2);
    // The taper scales the top radius: radius 2 with taper 0.5 ends at 1.
    return Revolve(source, {{size.x, 0}, {size.x * source.Number("taper", 1), size.y}}, 8);
}

Shape Cone(const ShapeSource& source) {
    const Vector3 size = source.Size(2, 2);
    // The top ring shrinks to one point, so Add turns the wall faces into triangles and drops the
    // upper cap.
    return Revolve(source, {{size.x, 0}, {0, size.y}}, 8);
}

Shape Lathe(const ShapeSource& source) {
    return Revolve(source, ReadOutline(source.value, 2), 8);
}

// Rings of a unit sphere from the lower pole to the upper, one more than there are bands: 2 bands
// give heights -1, 0 and 1.
std::vector<Polygon> Globe(int sides, int bands) {
    std::vector<Polygon> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * Share(i, bands);
        // The sine of a rounded pi need not be exactly 0, so the upper pole is set by hand.
        rings.push_back(Ring(i == bands ? 0 : std::sin(angle), -std::cos(angle), sides));
    }
    return rings;
}

Shape Sphere(const ShapeSource& source) {
    const Vector3 radii = source.Size(1, 3);
    std::vector<Polygon> rings =
        Globe(Sides(source, 6), source.Segments("rings", source.Count("rings", 4, 2), 3));
    for (Polygon& ring : rings) {
        for (Vector3& point : ring) point = Scale(point, radii);
    }
    Shape shape{.pattern = Pattern::Bands};
    // No caps are needed, because the first and last rings are single points.
    shape.Loft(rings);
    return shape;
}

/// A lump that stands on the ground; each ring is turned half a side, so that it is all triangles.
Shape Rock(const ShapeSource& source) {
    static constexpr Vector2 kProfile[] = {{0.86f, 0}, {1, 0.36f}, {0.62f, 0.86f}};
    // Width and depth are written in full but used as radii, hence the halves; the height is
    // measured from the ground and stays whole.
    const Vector3 size = Scale(source.Size(1, 3), {0.5f, 1, 0.5f});
    const float rough = source.Number("rough", 0.2f);
    const int sides = Sides(source, 6);
    // The same seed and number of sides give the same rock. Adding or reordering draws below would
    // change the look of rocks already placed.
    Random random(source.seed);
    std::vector<Polygon> rings;
    for (const Vector2 level : kProfile) {
        // The count of finished rings sets the turn, so this must come before the new ring is
        // added. With 6 sides the rings are turned by 0, 30 and 60 degrees.
        const Quaternion twist = Quaternion::Yaw(180 * Share(static_cast<int>(rings.size()), sides));
        for (Vector3& point : rings.emplace_back(Ring(level.x, 0, sides))) {
            point = twist * point * (1 + random.Range(-rough, rough));
            // The lowest level has height 0, which no roughness can shift, so the base stays flat.
            point.y = level.y * (1 + random.Range(-rough, rough));
            point = Scale(point, size);
        }
    }
    const Vector3 peak = Scale({random.Range(-rough, rough), 0.97f, random.Range(-rough, rough)}, size);
    Shape shape{.pattern = Pattern::Bands};
    for (std::size_t i = 0; i < rings[0].size(); ++i) {
        const std::size_t next = (i + 1) % rings[0].size();
        for (const int band : {0, 1}) {
            // Thanks to the twist, point i of the upper ring sits between points i and next of the
            // lower one, which lets these two triangles fill the band evenly.
            shape.Add({rings[band][i], rings[band][next], rings[band + 1][i]}, band);
            shape.Add({rings[band][next], rings[band + 1][next], rings[band + 1][i]}, band);
        }
        shape.Add({rings[2][i], rings[2][next], peak}, 2);
    }
    // Reversed, so that the base faces down.
    shape.Add({rings[0].rbegin(), rings[0].rend()});
    return shape;
}

Shape Dome(const ShapeSource& source) {
    static const Polygon kProfiles[] = {
        {{1, 0}, {0.94f, 0.34f}, {0.74f, 0.67f}, {0.41f, 0.91f}, {0, 1}},
        {{1, 0}, {0.99f, 0.25f}, {0.84f, 0.51f}, {0.54f, 0.75f}, {0.2f, 0.91f}, {0, 1}},
        {{1, 0}, {1.16f, 0.18f}, {1.14f, 0.38f}, {0.86f, 0.59f}, {0.42f, 0.76f}, {0.13f, 0.88f}, {0, 1}},
    };
    constexpr float kGroove = 0.9f;
    const Vector3 size = source.Size(1, 2);
    const Polygon& profile = kProfiles[source.Choice("style", {"round", "pointed", "onion"})];
    const bool fine = source.detail == MeshDetail::Fine;
    const int ribs = source.Count("ribs", 0, 3);
    // At fine detail a rib has two sides, so that grooves and crests can alternate: 8 ribs make 16
    // sides, or 8 in the coarse mesh, which has no grooves.
    const int sides = ribs > 0 ? ribs * (fine ? 2 : 1) : Sides(source, 12);
    std::vector<Polygon> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // The coarse mesh leaves out the last ring below the tip.
        if (!fine && i + 2 == profile.size()) continue;
        Polygon& ring = rings.emplace_back(Ring(profile[i].x * size.x, profile[i].y * size.y, sides));
        // Even corners are drawn in to form the grooves, and the odd ones between them remain as
        // crests.
        for (std::size_t j = 0; fine && ribs > 0 && j < ring.size(); j += 2) {
            ring[j] = Scale(ring[j], {kGroove, 1, kGroove});
        }
    }
    Shape shape{.pattern = ribs > 0 ? Pattern::Stripes : Pattern::Bands};
    shape.Loft(rings);
    // The two faces between one groove and the next share a colour: stripes 0 and 1 become 0, 2
    // and 3 become 1.
    for (Facet& facet : shape.facets) facet.stripe /= fine && ribs > 0 ? 2 : 1;
    return shape;
}

/// The point `t` of the way along a smooth curve through `points`, with `t` counted in points.
Vector3 AlongCurve(const Polygon& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // Held to the last span, so that the end of the path is reached with u = 1 instead of reading
    // past the points.
    const int i = std::min(FloorToInt(t), last - 1);
    const Vector3 b = points[i];
    const Vector3 c = points[i + 1];
    // A missing neighbour at either end is mirrored from the span itself, so a path of two points
    // comes out straight.
    const Vector3 a = i > 0 ? points[i - 1] : b * 2 - c;
    const Vector3 d = i + 2 <= last ? points[i + 2] : c * 2 - b;
    const float u = t - static_cast<float>(i);
    // A Catmull-Rom cubic: it gives b at u = 0 and c at u = 1, so the curve passes through the
    // written points.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * u) * u) * (u / 2);
}

// Spreads the values evenly over a share from 0 to 1: {1, 3, 2} at 0.25 gives 2. A single value
// holds all along, and the clamped index covers a share of 1.
float AlongList(const std::vector<float>& values, float share) {
    const float place = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

// Samples the curve in equal steps and sets a ring across it at each. The radii are spread over
// the whole tube and need not match the points in number.
Shape Tube(const ShapeSource& source) {
    Polygon path;
    for (const Node& point : source.value.AsList()) path.push_back(ReadPoint(point));
    if (path.size() < 2 || std::adjacent_find(path.begin(), path.end()) != path.end()) {
        source.value.Expected("at least 2 points, each apart from the last");
    }
    const std::vector<float> radii = ReadNumbers(source.part.Require("radius"), 1, kLongestPath);
    const int spans = static_cast<int>(path.size()) - 1;
    // Without the option there is one step for each span, which the coarse mesh keeps. With 2
    // spans and 8 segments the coarse mesh has 5.
    const int steps = source.part.Find("segments") ? source.Segments("segments", spans, spans) : spans;
    const int sides = Sides(source, 4);
    const float flare = source.Number("flare", 0);
    // Clamping lets the direction below ask for a step before the start or after the end; there it
    // comes from one side only.
    const auto at = [&](int step) { return AlongCurve(path, Share(Clamp(step, 0, steps) * spans, steps)); };

    Shape shape{.pattern = Pattern::Bands};
    std::vector<Polygon> rings;
    Vector3 across = Vector3::Right();  // carried from ring to ring, so that the tube does not twist
    for (int step = 0; step <= steps; ++step) {
        const Vector3 along = (at(step + 1) - at(step - 1)).Normalized();
        // Within about 8 degrees of the path too little would be left after the projection to
        // normalize, so another axis takes over.
        if (std::abs(Dot(across, along)) > 0.99f) across = Vector3::Forward();
        across = (across - Project(across, along)).Normalized();
        Polygon& ring = rings.emplace_back(Ring(AlongList(radii, Share(step, steps)), 0, sides));
        // The ring's X goes to `across` and its Z to the second axis, which makes the path its
        // upward direction, as Loft needs for faces that look outward.
        for (Vector3& point : ring) point = at(step) + across * point.x + Cross(across, along) * point.z;
    }
    shape.Loft(rings);
    for (Facet& facet : shape.facets) {
        // Points 0 and 1 are a wall face's lower edge. With a flare of 0.3 it stands 1.3 times as
        // far from the path, so each segment overhangs the one before. The caps come after this
        // loop and are not flared.
        for (const int i : {0, 1}) facet.points[i] = Lerp(at(facet.band), facet.points[i], 1 + flare);
    }
    if (!source.Flag("open")) shape.Cap(rings);
    return shape;
}

/// A folded leaf that leaves the origin toward +Z and bends down as it goes.
Shape Frond(const ShapeSource& source) {
    const Vector3 size = source.Size(2, 2);
    const int segments = source.Segments("segments", 3, 2);
    const float rise = source.Number("rise", 30);
    const float droop = source.Number("droop", 60);
    const float fold = source.Number("fold", 0.3f);
    const bool feathered = source.Flag("feathered") && source.detail == MeshDetail::Fine;
    // Nothing at both ends and widest about 0.4 of the way along.
    const auto half_width = [&](float t) { return size.y / 2 * std::sin(kPi * std::pow(t, 0.75f)); };

    Shape shape{.pattern = Pattern::Stripes, .sheet = true};
    Vector3 spine;
    // Both edges start at the origin, so the first pair of plain faces shrinks to triangles.
    std::array<Vector3, 2> edges;
    for (int i = 0; i < segments; ++i) {
        // Taken at the middle of the segment: a rise of 30 and a droop of 60 over 3 segments pitch
        // it by -20, 0 and 20 degrees, where a positive pitch looks down.
        const Quaternion heading = Quaternion::Euler({droop * Share(2 * i + 1, 2 * segments) - rise, 0, 0});
        const Vector3 step = heading * Vector3{0, 0, size.x / static_cast<float>(segments)};
        const Vector3 next = spine + step;
        // A plain leaf is measured at the segment's end, which closes it to a point at the tip. A
        // feathered one is measured at the middle, so its last leaflets still have width.
        const float width = half_width(feathered ? Share(2 * i + 1, 2 * segments) : Share(i + 1, segments));
        for (const int side : {0, 1}) {
            // The edges lie below the spine by the fold: 0.15 for a half width of 0.5 and a fold
            // of 0.3.
            const Vector3 edge = next + heading * Vector3{side ? width : -width, -fold * width, 0};
            Polygon face =
                feathered ? Polygon{spine - step * (i ? 0.9f : 0), next + step * 0.15f, edge + step * 0.1f}
                          : Polygon{spine, next, edge, edges[side]};
            if (feathered && i + 1 == segments) face[1] += step * 0.4f;
            // The left half mirrors the right, so its order is reversed to make it face up too.
            // This must follow the stretch of the tip, which counts on point 1 lying on the spine.
            if (!side) std::reverse(face.begin(), face.end());
            shape.Add(std::move(face), i, side);
            edges[side] = edge;
        }
        spine = next;
    }
    return shape;
}

/// Cloth that hangs from a line along X and reaches toward +Z.
Shape Awning(const ShapeSource& source) {
    const std::vector<float> size = ReadNumbers(source.value, 3, 3);
    const int stripes = source.Count("stripes", 6);
    const int segments = source.Segments("segments", 2, 1);
    const float sag = source.Number("sag", 0.12f);
    const float fringe = source.Number("fringe", 0.2f);
    const auto at = [&](float across, float out) {
        // The cloth sags in full halfway out, and its front edge sags by half as much in the
        // middle. A sag of 0.12 lowers the centre by 0.15 and the middle of the front edge by
        // 0.06.
        const float dip = sag * std::sin(kPi * out) + sag / 2 * out * std::sin(kPi * across);
        return Vector3{size[0] * (across - 0.5f), -size[1] * out - dip, size[2] * out};
    };
    Shape shape{.pattern = Pattern::Stripes, .sheet = true};
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float left = Share(stripe, stripes);
        const float right = Share(stripe + 1, stripes);
        for (int band = 0; band < segments; ++band) {
            const float back = Share(band, segments);
            const float front = Share(band + 1, segments);
            shape.Add({at(left, back), at(left, front), at(right, front), at(right, back)}, band, stripe);
        }
        if (source.detail == MeshDetail::Coarse) continue;
        // One pointed tip hangs from the front corners of each stripe, `fringe` below their
        // midpoint.
        const Vector3 tip = Lerp(at(left, 1), at(right, 1), 0.5f) + Vector3::Down() * fringe;
        shape.Add({at(left, 1), tip, at(right, 1)}, segments, stripe);
    }
    return shape;
}

}  // namespace

std::span<const ShapeKind> RoundShapes() {
    // Static, because the returned span does not own the table.
    static const ShapeKind kKinds[] = {
        {"cylinder", {"sides", "taper", "arc", "open"}, Cylinder},
        {"cone", {"sides", "arc", "open"}, Cone},
        {"lathe", {"sides", "arc", "open", "exact"}, Lathe},
        {"sphere", {"sides", "rings"}, Sphere},
        {"rock", {"sides", "rough"}, Rock},
        {"dome", {"sides", "style", "ribs"}, Dome},
        {"tube", {"sides", "radius", "segments", "flare", "open"}, Tube},
        {"frond", {"segments", "rise", "droop", "fold", "feathered"}, Frond},
        {"awning", {"stripes", "segments", "sag", "fringe"}, Awning},
    };
    return kKinds;
}

}  // namespace Marrowvale
