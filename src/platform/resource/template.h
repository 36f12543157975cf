#pragma once

#include <exception>
#include <optional>

#include "platform/math/quaternion.h"
#include "platform/resource/asset.h"
#include "platform/resource/node.h"

namespace Marrowvale {

/// A tree of objects written in YAML, to be built by `Scene::Instantiate`. A scene is one too: its children
/// become the roots.
///
///     extends: buildings/workshop     # one template or a list; maps merge, lists and values are replaced
///     with: {tint: "#2A9D9A"}         # a value `$tint` here, below or in a base stands for this,
///                                     # and so does `${tint}` within a text
///     position: [0, 0, 2]             # also rotation (a yaw or three angles), scale, name, active, tag
///                                     # and layer
///     model: bakery                   # a shorthand, see AddShorthand
///     Construction: {data: bakery}    # a component; a list of maps gives several, `none` drops an
///                                     # inherited one
///     children:
///       Door: {position: [1, 0, 0]}   # merged by name with inherited children; `none` drops one
///       Slot: {extends: ui/slot, count: 12}   # Slot0 to Slot11, each with its `$index`
///
/// The name "x" is the file `templates/x.yaml` or else `x.yaml`, which serves `ui/`, `Events/` and `scenes/`.
class Template final : public Asset {
public:
    static Template* Find(std::string_view name);
    /// Throws a `ContentError` when there is none.
    static Template& Get(std::string_view name);

    /// Lets objects say `key: value` for `component: {field: value}`.
    static void AddShorthand(std::string key, std::string component, std::string field);
    /// Lets objects carry `key`, which `expand` turns into ordinary entries of `object` ahead of inheritance.
    static void AddShorthand(std::string key, void (*expand)(const Node& value, Node& object));

    /// Every template of the data folder.
    static std::vector<Template*> All();

    Template(std::string name, std::string path);

    /// Some template that has been read extends this one, so it need not be complete by itself.
    bool IsBase() const { return is_base; }

    /// The root object with inheritance, shorthands, counts and `with` values worked in.
    const Node& Blueprint();
    /// Works in its bases and shorthands alone, which a base that is not complete by itself survives. Throws
    /// on a base that is missing or that leads back to this template, whether or not anything uses it.
    void CheckInheritance();
    /// The transform that its root is written with.
    Transform Local();
    /// Builds it once outside the scene, which throws on any mistake.
    void Preload() override;

private:
    friend class TemplateResolver;

    std::string path;
    std::optional<Node> inherited;  // before `with` and `count`, for the templates that extend this one
    std::optional<Node> blueprint;
    std::optional<Transform> local;
    bool resolving = false;
    bool is_base = false;
    std::size_t depth = 0;       // of the templates nested in its bases and children, itself included
    std::exception_ptr mistake;  // in its inheritance, given again until the next reset
};

}  // namespace Marrowvale
