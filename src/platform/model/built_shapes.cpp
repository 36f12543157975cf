// Shapes that a mason or a joiner makes: blocks, walls, arches, battlements and stairs.

#include "platform/model/shape.h"

namespace Marrowvale {
namespace {

/// A level rectangle, with its corners cut by `chamfer`.
Polygon Rectangle(float width, float depth, float y, float chamfer = 0) {
    const float x = width / 2;
    const float z = depth / 2;
    // Corners run clockwise seen from above. There are four without a chamfer and eight with one,
    // so the rings of one loft must agree on having one.
    if (chamfer <= 0) return {{-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}};
    const float inner_x = x - chamfer;
    const float inner_z = z - chamfer;
    return {{-inner_x, y, z}, {inner_x, y, z},   {x, y, inner_z},   {x, y, -inner_z},
            {inner_x, y, -z}, {-inner_x, y, -z}, {-x, y, -inner_z}, {-x, y, inner_z}};
}

// A single number serves for both axes, as it is then the first and the last of the list.
Vector2 Pair(const ShapeSource& source, std::string_view option, float fallback) {
    const Node* node = source.part.Find(option);
    if (!node) return {fallback, fallback};
    const std::vector<float> numbers = ReadNumbers(*node, 1, 2);
    return {numbers.front(), numbers.back()};
}

// Copies the facets of `other` into place. They keep their bands, but all take the given stripe.
void Append(Shape& shape, const Shape& other, const Transform& place, int stripe) {
    for (Facet facet : other.facets) {
        for (Vector3& point : facet.points) point = place.TransformPoint(point);
        shape.Add(std::move(facet.points), facet.band, stripe);
    }
}

Shape Box(const ShapeSource& source) {
    const Vector3 size = source.Size(1, 3);
    const Vector2 taper = Pair(source, "taper", 1);
    const Vector2 lean = Pair(source, "lean", 0);
    // Caps the bevel at a third of the width and depth, so that the top keeps at least a third of
    // each, and at the full height.
    const float limit = std::min({size.x / 3, size.y, size.z / 3});
    const float bevel = source.detail == MeshDetail::Fine ? std::min(source.Number("bevel", 0), limit) : 0;
    std::vector<Polygon> rings{Rectangle(size.x, size.z, 0, bevel)};
    // A box 3 high with a bevel of 0.2 has rings at 0, 2.8 and 3, the last one 0.4 narrower.
    if (bevel > 0) rings.push_back(Rectangle(size.x, size.z, size.y - bevel, bevel));
    // The small chamfer is above 0 exactly when the bevel is, which gives all rings the same
    // number of corners.
    rings.push_back(Rectangle(size.x - 2 * bevel, size.z - 2 * bevel, size.y, bevel * 0.4f));
    for (Polygon& ring : rings) {
        for (Vector3& point : ring) {
            // Taper and lean grow with height and leave the foot alone. With a taper of 0.5 and a
            // lean of 0.2, a point halfway up is scaled by 0.75 and shifted by 0.1.
            const float up = InverseLerp(0, size.y, point.y);
            point.x = point.x * Lerp(1, taper.x, up) + lean.x * up;
            point.z = point.z * Lerp(1, taper.y, up) + lean.y * up;
        }
    }
    Shape shape{.solid = true};
    shape.Loft(rings);
    shape.Cap(rings);
    // Reduces the bands to two, so that a bevelled box with three rings is numbered like a plain
    // one with two: the highest band becomes 1, the rest 0.
    for (Facet& facet : shape.facets) facet.band = facet.band + 1 == std::ssize(rings) ? 1 : 0;
    return shape;
}

Shape Wedge(const ShapeSource& source) {
    const Vector3 size = source.Size(3, 3);
    std::vector<Polygon> rings{Rectangle(size.x, size.z, 0),
                               Rectangle(size.x * source.Number("taper", 1), 0, size.y)};
    // The upper ring has no depth, so its corners meet in pairs and form the ridge. At 0 it lies
    // above the edge at -Z, at 0.5 in the middle, at 1 above the edge at +Z.
    for (Vector3& point : rings[1]) point.z = size.z * (source.Number("ridge", 0) - 0.5f);
    Shape shape{.solid = true};
    shape.Loft(rings);
    shape.Cap(rings);
    return shape;
}

Shape Walls(const ShapeSource& source) {
    const Vector3 size = source.Size(3, 3);
    const float inset = 2 * source.Positive("thick", 0.25f);
    Shape shape{.pattern = Pattern::Bands};
    // The rings go up the outside, across the top and down the inside, so one loft makes all the
    // faces and leaves the underside open.
    shape.Loft({Rectangle(size.x, size.z, 0), Rectangle(size.x, size.z, size.y),
                Rectangle(size.x - inset, size.z - inset, size.y),
                Rectangle(size.x - inset, size.z - inset, 0)});
    return shape;
}

/// An opening's edge, from its foot at +X over the crown to its foot at -X.
Polygon ArchOutline(const ShapeSource& source, float width, float height) {
    // The right half of each head, in half widths from the springing.
    static const Polygon kHeads[] = {
        {{1, 0}, {0.88f, 0.46f}, {0.52f, 0.86f}, {0, 1.2f}},
        {{1, 0}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}},
        {{1, 0}, {1.2f, 0.45f}, {1.08f, 0.98f}, {0.62f, 1.42f}, {0, 1.7f}},
    };
    // The choice is used as an index, so the names must stay in the order of kHeads.
    Polygon head = kHeads[source.Choice("style", {"pointed", "round", "horseshoe"})];
    // Drops the point next to the crown; the springing and the crown itself have to stay.
    if (source.detail == MeshDetail::Coarse) head.erase(head.end() - 2);
    const float half = width / 2;
    // A head too tall for the opening is squashed to 95% of its height. A pointed one 4 wide and
    // 1.5 high would rise 2.4, but gets 1.425 and springs from 0.075.
    const float rise = std::min(half * head.back().y, height * 0.95f);
    Polygon outline{{half, 0}};
    for (const Vector3 point : head) {
        outline.push_back({point.x * half, height - rise + rise * point.y / head.back().y});
    }
    // Mirrors the right half from the top down. It starts one before the last point, so the crown
    // isn't doubled.
    for (std::size_t i = outline.size() - 1; i-- > 0;) outline.push_back({-outline[i].x, outline[i].y});
    return outline;
}

Polygon Shifted(Polygon points, Vector3 offset) {
    for (Vector3& point : points) point += offset;
    return points;
}

Shape Arch(const ShapeSource& source) {
    const Vector3 size = source.Size(2, 3);
    // Only a size of three numbers gives depth; with two the arch is flat.
    const Vector3 out{0, 0, source.value.AsList().size() == 3 ? size.z : 0};
    const Polygon opening = ArchOutline(source, size.x, size.y);
    Shape shape;
    if (const float frame = source.Positive("frame", 0); frame > 0) {
        const Polygon outer = ArchOutline(source, size.x + 2 * frame, size.y + 1.3f * frame);
        // Both outlines come from the same style and detail, so they match point for point. The
        // loft runs along the outside, over the front and back through the opening, which stays
        // unfilled.
        shape.Loft({outer, Shifted(outer, out), Shifted(opening, out), opening}, false);
    } else if (out.z > 0) {
        shape.Extrude(opening, 0, out.z);
    } else {
        shape.Fill(opening, 0);
    }
    return shape;
}

Shape Arcade(const ShapeSource& source) {
    const Vector3 size = source.Size(3, 3);
    const int bays = source.Count("bays", 1);
    const float pier = source.Positive("pier", 0.3f);
    // There is one pier more than there are bays. A wall 6.3 wide with piers of 0.3 and 3 bays has
    // a pitch of 2 and openings of 1.7.
    const float pitch = (size.x - pier) / static_cast<float>(bays);
    const float height = size.y - source.Positive("top", 0.35f);
    if (pitch <= pier || height <= 0) source.value.Expected("a wall with room for its arches");
    const Polygon opening = ArchOutline(source, pitch - pier, height);
    // One outline goes down the right side, along the foot and up the left side. The arches are
    // notches in the foot, so no holes are needed.
    Polygon outline{{size.x / 2, size.y}, {size.x / 2, 0}};
    for (int bay = 0; bay < bays; ++bay) {
        // Bays run from +X to -X, the same way as the points of each opening, or the outline would
        // cross itself.
        const float x = (size.x - pier) / 2 - pitch * (static_cast<float>(bay) + 0.5f);
        for (const Vector3 point : opening) outline.push_back({point.x + x, point.y});
    }
    outline.insert(outline.end(), {{-size.x / 2, 0}, {-size.x / 2, size.y}});
    Shape shape;
    shape.Extrude(std::move(outline), -size.z / 2, size.z / 2);
    return shape;
}

Shape Merlon(const ShapeSource& source, Vector3 size) {
    static const Polygon kOutlines[] = {
        {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}},
        {{-1, 0}, {1, 0}, {0, 1}},
        {{-1, 0}, {1, 0}, {1, 0.55f}, {0, 1}, {-1, 0.55f}},
        {{-1, 0}, {1, 0}, {1, 0.5f}, {0.4f, 0.5f}, {0.4f, 1}, {-0.4f, 1}, {-0.4f, 0.5f}, {-1, 0.5f}},
    };
    const int style = source.Choice("style", {"square", "tooth", "pointed", "stepped"});
    // Below fine detail, a square merlon stays square and every other style becomes the plain
    // tooth.
    Polygon outline = kOutlines[source.detail == MeshDetail::Fine ? style : std::min(style, 1)];
    // The outlines are written in half widths and whole heights.
    for (Vector3& point : outline) point = Scale(point, {size.x / 2, size.y, 0});
    Shape shape;
    shape.Extrude(std::move(outline), -size.z / 2, size.z / 2);
    // Removes the facets that face down, which is the foot the merlon stands on.
    std::erase_if(shape.facets,
                  [](const Facet& facet) { return AreaVector(facet.points).y < -kNoDirection; });
    return shape;
}

/// Merlons along a line, or just inside the edge of a rectangle.
Shape Crenels(const ShapeSource& source) {
    const Vector3 extent = source.Size(1, 2);
    const Node* written = source.part.Find("size");
    const Vector3 size = written ? ReadPoint(*written) : Vector3{0.5f, 0.45f, 0.25f};
    // The default size is 0.5 wide, so only a written one can get here and `written` isn't null.
    if (size.x <= 0) written->Expected("a width above 0");
    const float pitch = size.x + source.Positive("gap", size.x * 0.8f);
    const Shape merlon = Merlon(source, size);
    Shape shape{.pattern = Pattern::Stripes};
    const auto add_row = [&](float length, float out, float yaw, int skipped) {
        // The pitch is only a wish: it is adjusted so that the row ends flush at both ends. A
        // length of 5 with merlons 0.5 wide and a pitch of 0.9 gives 5 gaps and 6 merlons. At
        // least one gap avoids a division by zero below.
        const int gaps = std::max(1, RoundToInt((length - size.x) / pitch));
        const Quaternion turn = Quaternion::Yaw(yaw);
        for (int i = skipped; i <= gaps - skipped; ++i) {
            const float x = (length - size.x) * (static_cast<float>(i) / static_cast<float>(gaps) - 0.5f);
            Append(shape, merlon, {turn * Vector3{x, 0, out}, turn}, i);
        }
    };
    // A single number asks for one straight row, centred on the origin.
    if (!source.value.IsList()) {
        add_row(extent.x, 0, 0, 0);
        return shape;
    }
    for (const float yaw : {0.0f, 180.0f}) {
        add_row(extent.x, (extent.y - size.z) / 2, yaw, 0);
        // The rows along X already fill the corners, so these leave out their first and last
        // merlon.
        add_row(extent.y, (extent.x - size.z) / 2, yaw + 90, 1);
    }
    return shape;
}

Shape Stairs(const ShapeSource& source) {
    const Vector3 size = source.Size(3, 3);
    // Unless told otherwise, steps are about 0.3 high: a flight of 2.4 gets 8.
    const int steps = source.Segments("steps", std::max(2, RoundToInt(size.y / 0.3f)), 2);
    // The profile is drawn in the XY plane, so X holds the depth of a step until the flight is
    // turned.
    const Vector3 step{size.z / static_cast<float>(steps), size.y / static_cast<float>(steps)};
    Polygon outline{{size.z / 2, size.y}, {size.z / 2, 0}};
    for (int i = 0; i < steps; ++i) {
        const Vector3 foot = Vector3{-size.z / 2} + step * static_cast<float>(i);
        // Each step adds the foot and the top of its riser. The tread is the edge to the next
        // foot, and the last one closes back to the outline's first point.
        outline.insert(outline.end(), {foot, foot + Vector3{0, step.y}});
    }
    Shape flight;
    flight.Extrude(std::move(outline), -size.x / 2, size.x / 2);
    Shape shape;
    // Turns the profile's X onto the depth axis, so that the extruded direction becomes the width.
    Append(shape, flight, {{}, Quaternion::Yaw(90)}, 0);
    return shape;
}

Shape Extrusion(const ShapeSource& source) {
    const float depth = source.Positive("depth", 0.1f);
    Shape shape;
    shape.Extrude(ReadOutline(source.value, 3), -depth / 2, depth / 2);
    return shape;
}

/// Rows of digits, the top one first; each digit picks a colour, and a dot leaves a hole.
void AddPicture(Shape& shape, const Node& picture, Vector3 size) {
    const std::vector<Node>& rows = picture.AsList();
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string& row = rows[y].AsString();
        // Every row is measured against the first, since the corners below divide the width by the
        // row's own length.
        if (row.size() != rows[0].AsString().size() || row.find_first_not_of("0123456789.") != row.npos) {
            rows[y].Expected("a row of digits and dots as long as the first");
        }
        const auto corner = [&](std::size_t column, std::size_t line) {
            return Vector3{size.x * (0.5f - static_cast<float>(column) / static_cast<float>(row.size())),
                           size.y * (1 - static_cast<float>(line) / static_cast<float>(rows.size()))};
        };
        for (std::size_t x = 0, end = 0; x < row.size(); x = end) {
            // Equal neighbours share one facet: "0011." gives two, over columns 0 to 2 and 2 to 4.
            // A run that reaches the end finds nothing, and the row's size takes over.
            end = std::min(row.find_first_not_of(row[x], x), row.size());
            if (row[x] == '.') continue;
            shape.Add({corner(x, y), corner(end, y), corner(end, y + 1), corner(x, y + 1)}, row[x] - '0');
        }
    }
    shape.pattern = Pattern::Bands;
}

// A list of lists is an outline, while a list of plain numbers is a size.
bool IsOutline(const Node& value) {
    return !value.AsList().empty() && value.AsList()[0].IsList();
}

Shape Panel(const ShapeSource& source) {
    Shape shape;
    if (IsOutline(source.value)) {
        // An outline is taken with its own coordinates, and a picture is not looked at.
        shape.Fill(ReadOutline(source.value, 3), 0);
        return shape;
    }
    const Vector3 size = source.Size(2, 2);
    if (const Node* picture = source.part.Find("picture")) {
        AddPicture(shape, *picture, size);
    } else {
        shape.Add({{-size.x / 2, 0}, {size.x / 2, 0}, {size.x / 2, size.y}, {-size.x / 2, size.y}});
    }
    return shape;
}

/// A panel laid on its back.
Shape Mat(const ShapeSource& source) {
    Shape shape = Panel(source);
    const bool outlined = IsOutline(source.value);
    // A sized panel stands on y = 0 and has to be centred once it lies down; an outline keeps its
    // origin.
    const float middle = outlined ? 0 : source.Size(2, 2).y / 2;
    for (Facet& facet : shape.facets) {
        for (Vector3& point : facet.points) point = {point.x, 0, outlined ? point.y : middle - point.y};
        // An outline's Y becomes +Z but a sized panel's becomes -Z. That mirrors one against the
        // other, so the order is reversed to make both face the same way.
        if (outlined) std::reverse(facet.points.begin(), facet.points.end());
    }
    return shape;
}

}  // namespace

// Each entry names a shape, the options its builder reads and the builder. The table is static, so
// the span stays valid after the call.
std::span<const ShapeKind> BuiltShapes() {
    static const ShapeKind kKinds[] = {
        {"box", {"bevel", "taper", "lean"}, Box},
        {"wedge", {"ridge", "taper"}, Wedge},
        {"walls", {"thick"}, Walls},
        {"arch", {"style", "frame"}, Arch},
        {"arcade", {"style", "bays", "pier", "top"}, Arcade},
        {"crenels", {"style", "size", "gap"}, Crenels},
        {"stairs", {"steps"}, Stairs},
        {"extrude", {"depth"}, Extrusion},
        {"panel", {"picture"}, Panel},
        {"mat", {"picture"}, Mat},
    };
    return kKinds;
}

}  // namespace Marrowvale
