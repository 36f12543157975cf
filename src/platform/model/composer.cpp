/*
 * Unfolds a model's nested entries into flat lists of painted pieces and bones, all in the model's
 * space. Add opens a scope, AddModel and AddPart walk down through groups and used models, and
 * AddShape writes one piece for each copy of a shape. The scope is passed down by value, so what a
 * part changes reaches the parts inside it but not its neighbours. The lists and the statue flag
 * are shared by the whole walk, and a model's bones are entered before its parts, because a part
 * may name only a bone that is already there.
 */
#include "platform/model/composer.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/math/random.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

// Nesting is counted rather than loops looked for: twelve models within one another pass, and the
// thirteenth is refused.
constexpr int kDeepestUse = 12;
// Keys that a shape, a group and a `use` all accept. A key that LayOut or Restyle learns to read
// has to be listed here as well, or KindOf refuses it.
constexpr std::string_view kCommonKeys[] = {"at",     "turn",    "scale",  "row",  "grid",   "ring",
                                            "around", "scatter", "places", "vary", "mirror", "seed",
                                            "color",  "colors",  "dye",    "glow", "sway",   "mottle",
                                            "shade",  "smooth",  "bone",   "only", "keep",   "due"};
constexpr std::string_view kShapeKeys[] = {"pattern", "sheet", "drape"};

template <class List>
bool Holds(const List& list, std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// The product may overflow, which for an unsigned number only wraps round; a negative value is
// converted the same way.
std::uint64_t Mix(std::uint64_t seed, int value) {
    return Random(seed * 1000003 + static_cast<std::uint64_t>(value)).Next();
}

/// Null for a group or the use of a model. Refuses any key that means nothing to the part.
const ShapeKind* KindOf(const Node& part) {
    if (part.AsMap().empty()) part.Expected("a shape, `group` or `use`");
    const Node& first = part.AsMap().front();
    const ShapeKind* found = nullptr;
    for (const auto family : {BuiltShapes(), RoundShapes()}) {
        for (const ShapeKind& kind : family) found = kind.name == first.Key() ? &kind : found;
    }
    if (!found && first.Key() != "group" && first.Key() != "use") {
        first.Fail(fmt::format("a part begins with a shape, `group` or `use`, not with `{}`", first.Key()));
    }
    for (const Node& entry : part.AsMap()) {
        const std::string& key = entry.Key();
        if (&entry == &first || Holds(kCommonKeys, key)) continue;
        if (found && (Holds(kShapeKeys, key) || Holds(found->options, key))) continue;
        entry.Fail(fmt::format("`{}` has no option `{}`", first.Key(), key));
    }
    return found;
}

// Swaps the last letter of a name: `arm_r` gives `arm_l`. A name without either ending comes back
// unchanged, which tells AddBones that the bone has no twin.
std::string OtherSide(std::string bone) {
    if (bone.ends_with("_r") || bone.ends_with("_l")) bone.back() = bone.back() == 'r' ? 'l' : 'r';
    return bone;
}

int IndexOf(const std::vector<Bone>& bones, std::string_view name) {
    const auto found =
        std::find_if(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == name; });
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// Succeeds only when the number takes up the whole text, so `0.8x` and an empty text both fail.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

Bounds Piece::GetBounds() const {
    Bounds bounds = Bounds::Around({}, Vector3::One() * -kInfinity);
    for (const Facet& facet : shape.facets) {
        for (const Vector3 point : facet.points) bounds.Include(point);
    }
    return bounds;
}

// The order of the turns has to match Pattern and the choices in AddShape. With two paints, checks
// at band 1 and stripe 2 give turn 3 and so paint 1. The remainder needs a list that is not empty,
// which Scope's default and the test in Restyle provide.
const Paint& Piece::PaintOf(const Facet& facet) const {
    const int turns[] = {copy, facet.band, facet.stripe, facet.band + facet.stripe};
    return paints[static_cast<std::size_t>(turns[static_cast<int>(shape.pattern)]) % paints.size()];
}

// Where several drapes reach the point, the last one decides. A point exactly at the height does
// not count as below it, and one at x = 0 goes to the right.
int Piece::BoneAt(Vector3 point) const {
    int carrier = bone;
    for (const Drape& drape : drapes) {
        if (point.y < drape.below) carrier = point.x < 0 ? drape.left_bone : drape.right_bone;
    }
    return carrier;
}

Composer::Composer(MeshDetail detail) : detail(detail), palette(FindEntry("_palette")) {}

const Node* Composer::FindEntry(std::string_view name) {
    return Resources::LibraryEntry("models", name);
}

void Composer::Add(const Node& model, const PartFrame& frame) {
    AddModel(model, {.frame = frame, .seed = pieces.size()});
}

void Composer::AddModel(const Node& model, Scope scope) {
    model.AllowOnly({"extends", "parts", "colors", "bones", "scale", "seed", "controller", "floating",
                     "furnishing", "front", "statue"});
    if (++scope.depth > kDeepestUse) model.Fail(fmt::format("the model `{}` uses itself", model.Key()));
    if (const Node* scale = model.Find("scale")) {
        scope.frame = scope.frame * PartFrame::Of({.scale = Vector3::One() * scale->AsFloat()});
    }
    const Node* furnishing = model.Find("furnishing");
    if (furnishing && furnishing->AsBool() && scope.due == 0) scope.due = kFinishedPercent;
    if (const Node* seed = model.Find("seed")) scope.seed = Mix(scope.seed, seed->AsInt());
    if (const Node* colors = model.Find("colors")) {
        // A name that is already there is left alone, so the colours of whoever uses the model win
        // over its own. Each entry is read with those before it in place and may refer to them.
        for (const Node& entry : colors->AsMap()) scope.colors.emplace(entry.Key(), ReadPaint(entry, scope));
    }
    // Only the outermost model decides, and before any bone is read: a statue declares none, and
    // RequireBone then gives the root for any name.
    if (const Node* still = model.Find("statue"); still && scope.depth == 1) statue = still->AsBool();
    if (const Node* entries = model.Find("bones"); entries && !statue) AddBones(*entries, scope);
    AddParts(model.Require("parts"), std::move(scope));
}

void Composer::AddBones(const Node& entries, const Scope& scope) {
    for (const Node& entry : entries.AsMap()) {
        entry.AllowOnly({"at", "parent"});
        const Node* written = entry.Find("parent");
        const std::string& parent = written ? written->AsString() : scope.bone;
        const Vector3 pivot = ReadPoint(entry.Require("at"));
        const auto add = [&](const std::string& name, const std::string& above, Vector3 at) {
            if (IndexOf(bones, name) >= 0) return;
            // RequireBone runs before the new bone is in the list, so a parent always has a lower
            // index than its child.
            bones.push_back({name, RequireBone(above, entry), scope.frame.Point(at), scope.frame.y.Length()});
        };
        add(entry.Key(), parent, pivot);
        const std::string twin = OtherSide(entry.Key());
        // `arm_r` alone also yields `arm_l`, with x negated and the parent's side swapped. A name
        // without a side is its own twin, so Find sees it and nothing is added.
        if (!entries.Find(twin)) add(twin, OtherSide(parent), Scale(pivot, {-1, 1, 1}));
        if (bones.size() > Model::kMaxBones) entry.Fail(fmt::format("more than {} bones", Model::kMaxBones));
    }
}

void Composer::AddParts(const Node& parts, Scope scope) {
    for (const Node& part : parts.AsList()) {
        // The seed steps on before the part is looked at, so a part that `only` leaves out does
        // not change the random numbers of those after it.
        scope.seed = Mix(scope.seed, 1);
        AddPart(part, scope);
    }
}

void Composer::AddPart(const Node& part, Scope scope) {
    const ShapeKind* kind = KindOf(part);
    const ShapeSource source{part, part, detail};
    if (part.Find("only")) {
        if (source.Choice("only", {"fine", "coarse"}) != static_cast<int>(detail)) return;
        scope.essential = true;
    }
    Restyle(part, scope);
    const std::vector<PartCopy> copies = LayOut(part, scope.seed);
    for (const PartCopy& copy : copies) {
        Scope inner = scope;
        inner.frame = scope.frame * copy.frame;
        inner.other_side = scope.other_side != copy.other_side;
        // Index 0 must not give Mix the value 1, since AddParts uses that for the next part in the
        // list. A mirror image has its source's index, hence the same seed.
        inner.seed = Mix(scope.seed, copy.index + 2);
        // Adding the indices lets a row within a row alternate: the second part of the second
        // group has copy 2, which takes the first of two paints.
        inner.copy = scope.copy + copy.index;
        if (kind) {
            AddShape(part, *kind, inner);
        } else if (const Node* group = part.Find("group")) {
            AddParts(*group, std::move(inner));
        } else {
            const Node& name = part.Require("use");
            const Node* model = FindEntry(name.AsString());
            if (!model) name.Expected("the name of a model");
            AddModel(*model, std::move(inner));
        }
    }
}

void Composer::AddShape(const Node& part, const ShapeKind& kind, const Scope& scope) {
    const ShapeSource source{part, part.Require(kind.name), detail, scope.seed};
    Piece piece{kind.make(source), scope.paints, scope.finish, scope.frame.origin, scope.copy};
    Shape& shape = piece.shape;
    if (shape.facets.empty()) source.value.Expected("a shape with some surface");
    if (part.Find("pattern")) {
        shape.pattern =
            static_cast<Pattern>(source.Choice("pattern", {"copies", "bands", "stripes", "checks"}));
    }
    shape.sheet = source.Flag("sheet", shape.sheet);
    shape.smooth = scope.smooth;
    for (Facet& facet : shape.facets) {
        for (Vector3& point : facet.points) point = scope.frame.Point(point);
        // A mirroring frame turns the winding round, which would flip the normals; reversing the
        // points undoes that.
        if (scope.frame.Volume() < 0) std::reverse(facet.points.begin(), facet.points.end());
    }
    piece.bone = RequireBone(scope.other_side ? OtherSide(scope.bone) : scope.bone, part);
    if (const Node* drapes = part.Find("drape")) {
        // The height is given in the part's own space and becomes one in the model's. The bones
        // are not swapped for a mirrored part, because BoneAt chooses by the model's x.
        for (const Node& limb : drapes->AsMap()) {
            piece.drapes.push_back({scope.frame.Point({0, limb.AsFloat(), 0}).y,
                                    RequireBone(limb.Key() + "_l", limb),
                                    RequireBone(limb.Key() + "_r", limb)});
        }
    }
    piece.essential = scope.essential;
    piece.due = scope.due;
    piece.seed = scope.seed;
    pieces.push_back(std::move(piece));
}

// Keys that are absent leave what was inherited. `colors` goes before `color`, so a part can paint
// itself with the names it has just defined.
void Composer::Restyle(const Node& part, Scope& scope) const {
    if (const Node* colors = part.Find("colors")) {
        const Scope outer = scope;  // so that two colours can trade places
        for (const Node& entry : colors->AsMap()) scope.colors[entry.Key()] = ReadPaint(entry, outer);
    }
    if (const Node* color = part.Find("color")) {
        scope.paints.clear();
        for (const Node& entry : OneOrMany(*color)) {
            scope.paints.push_back(ReadPaint(entry, scope));
        }
        if (scope.paints.empty()) color->Expected("at least one colour");
    }
    Finish& finish = scope.finish;
    for (const auto& [key, share] : {std::pair{"dye", &finish.dye},
                                     {"glow", &finish.glow},
                                     {"sway", &finish.sway},
                                     {"mottle", &finish.mottle},
                                     {"shade", &finish.shade}}) {
        const Node* node = part.Find(key);
        if (!node) continue;
        *share = node->AsFloat();
        if (*share != Clamp01(*share)) node->Expected("a share from 0 to 1");
    }
    if (const Node* smooth = part.Find("smooth")) scope.smooth = smooth->AsBool();
    if (const Node* bone = part.Find("bone")) scope.bone = bone->AsString();
    if (const Node* keep = part.Find("keep")) scope.essential = keep->AsBool();
    if (const Node* due = part.Find("due")) {
        scope.due = due->AsInt();
        if (scope.due < 1 || scope.due > kFinishedPercent) due->Expected("a per cent from 1 to 100");
    }
    if (const Node* seed = part.Find("seed")) scope.seed = Mix(scope.seed, seed->AsInt());
}

// A name is looked up among the scope's colours, then as `dye`, then in the palette, and failing
// that is read as a colour code itself. `bark*0.8` splits into the name `bark` and the factor 0.8,
// which shades a known paint on top of the shade it already has.
Paint Composer::ReadPaint(const Node& node, const Scope& scope) const {
    const std::string_view text = node.AsString();
    const std::string_view name = text.substr(0, text.find('*'));
    float factor = 1;
    if (name != text && !Parse(text.substr(name.size() + 1), factor)) node.Expected("a number after the *");

    Paint paint;
    if (const auto known = scope.colors.find(name); known != scope.colors.end()) {
        paint = known->second;
    } else if (name == "dye") {
        paint.dyed = true;
    } else {
        const Node* listed = palette ? palette->Find(name) : nullptr;
        const std::string_view code = listed ? listed->AsString() : name;
        std::uint32_t rgb = 0;
        if (code.size() != 7 || code[0] != '#' || !Parse(code.substr(1), rgb, 16)) {
            (listed ? *listed : node).Expected("a colour of the palette, or \"#RRGGBB\"");
        }
        paint.color = Color::Hex(rgb);
    }
    paint.color = paint.color.Shaded(factor);
    return paint;
}

int Composer::RequireBone(std::string_view name, const Node& asker) const {
    const int index = statue ? 0 : IndexOf(bones, name);
    if (index < 0) asker.Fail(fmt::format("no bone `{}` has been declared", name));
    return index;
}

}  // namespace Marrowvale
