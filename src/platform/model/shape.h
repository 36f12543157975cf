#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/model/model.h"
#include "platform/resource/node.h"

namespace Marrowvale {

using Polygon = std::vector<Vector3>;

/// Along the polygon's normal, and twice as long as the polygon is large.
Vector3 AreaVector(const Polygon& polygon);

/// A convex face. Its band (counted upward) and stripe (counted around or across) choose its colour.
struct Facet {
    Polygon points;
    int band = 0;
    int stripe = 0;
};

/// How a part with several colours hands them out.
enum class Pattern { Copies, Bands, Stripes, Checks };

/// The bare geometry of one part of a model.
struct Shape {
    /// Drops repeated points, and the facet too when no area is left.
    void Add(Polygon points, int band = 0, int stripe = 0);
    /// Skins rings of equal length that each run from +Z toward +X, the lowest first.
    void Loft(const std::vector<Polygon>& rings, bool closed = true);
    /// Closes both ends of a loft.
    void Cap(const std::vector<Polygon>& rings);
    /// Adds a flat outline in the XY plane, which need not be convex, facing +Z.
    void Fill(const Polygon& outline, float z);
    /// Adds an outline in the XY plane as a slab from `back` to `front`.
    void Extrude(Polygon outline, float back, float front);

    std::vector<Facet> facets;
    Pattern pattern = Pattern::Copies;
    bool solid = false;  // closed and convex, so that it can hide what lies inside it
    bool sheet = false;  // seen from both sides
    bool smooth = false;
};

/// A part as it is written, with strict access to its size and options.
struct ShapeSource {
    /// From `least` to `most` numbers, none of them negative; the last stands in for those that are missing.
    Vector3 Size(int least, int most) const;
    float Number(std::string_view option, float fallback) const;
    float Positive(std::string_view option, float fallback) const;
    int Count(std::string_view option, int fallback, int least = 1) const;
    /// A count that the coarse mesh cuts down, though not below `least`.
    int Segments(std::string_view option, int fallback, int least) const;
    bool Flag(std::string_view option, bool fallback = false) const;
    /// The index of the option's value in `names`; 0 when it is not given.
    int Choice(std::string_view option, std::initializer_list<std::string_view> names) const;

    const Node& part;
    const Node& value;  // of the key that names the shape
    MeshDetail detail;
    std::uint64_t seed;
};

/// A kind of shape: the key that asks for it, the options that it takes, and its maker.
struct ShapeKind {
    std::string_view name;
    std::vector<std::string_view> options;
    Shape (*make)(const ShapeSource&);
};

std::span<const ShapeKind> RoundShapes();
std::span<const ShapeKind> BuiltShapes();

/// A list of `least` to `most` numbers; a lone number counts as a list of one.
std::vector<float> ReadNumbers(const Node& node, int least, int most);
Vector3 ReadPoint(const Node& node);
/// A list of at least `least` [x, y] pairs.
Polygon ReadOutline(const Node& node, std::size_t least);
/// A whole number from `least` up to a limit that catches slips of the pen.
int ReadCount(const Node& node, int least);

}  // namespace Marrowvale
