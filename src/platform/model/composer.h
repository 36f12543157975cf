#pragma once

#include <map>

#include "platform/math/color.h"
#include "platform/model/layout.h"
#include "platform/model/shape.h"

namespace Marrowvale {

/// The progress of a building that stands complete, in per cent.
constexpr int kFinishedPercent = 100;

struct Paint {
    Color color;
    bool dyed = false;
};

/// How a surface looks, colour apart. A group hands it down to its parts.
struct Finish {
    float dye = 0;
    float glow = 0;
    float sway = 0;
    float mottle = 0.03f;  // how much one face differs from the next
    float shade = 0.14f;   // how much darker a part is at its foot than at its top
};

/// Cloth that follows a pair of limbs below a height.
struct Drape {
    float below;
    int left_bone;
    int right_bone;
};

/// One copy of a part, in the model's space.
struct Piece {
    Bounds GetBounds() const;
    const Paint& PaintOf(const Facet& facet) const;
    int BoneAt(Vector3 point) const;

    Shape shape;
    std::vector<Paint> paints;
    Finish finish;
    Vector3 origin;
    int copy = 0;
    int bone = 0;
    std::vector<Drape> drapes;
    bool essential = false;  // the coarse mesh keeps it, however small
    int due = 0;             // the per cent of building at which it appears, whole; 0 rises with the walls
    std::uint64_t seed = 0;
};

/// Unfolds the entries of `data/models` into painted pieces and bones.
class Composer {
public:
    explicit Composer(MeshDetail detail);

    /// The entry of that name; null when there is none.
    static const Node* FindEntry(std::string_view name);

    void Add(const Node& model, const PartFrame& frame = {});

    std::vector<Piece> pieces;
    std::vector<Bone> bones{{"root"}};
    bool statue = false;  // every part is on the root, whatever bone it names

private:
    /// What a part takes over from the groups and models around it.
    struct Scope {
        PartFrame frame;
        std::map<std::string, Paint, std::less<>> colors;
        std::vector<Paint> paints{Paint{}};
        Finish finish;
        std::string bone = "root";
        bool smooth = false;
        bool other_side = false;
        bool essential = false;
        int due = 0;
        int copy = 0;
        int depth = 0;
        std::uint64_t seed = 0;
    };

    void AddModel(const Node& model, Scope scope);
    void AddBones(const Node& entries, const Scope& scope);
    void AddParts(const Node& parts, Scope scope);
    void AddPart(const Node& part, Scope scope);
    void AddShape(const Node& part, const ShapeKind& kind, const Scope& scope);
    void Restyle(const Node& part, Scope& scope) const;
    Paint ReadPaint(const Node& node, const Scope& scope) const;
    int RequireBone(std::string_view name, const Node& asker) const;

    MeshDetail detail;
    const Node* palette;
};

}  // namespace Marrowvale
