/*
 * Builds a tree of scene objects from a blueprint in two passes. MakeTree makes each object, reads
 * its own fields, attaches its components and goes down into the children, while AddComponents
 * notes each component and its node in `unread`. BuildAndRead then loads the fields of the noted
 * components. Each public call uses a new ObjectBuilder, so `unread` holds the components of one
 * build only.
 */
#include "platform/resource/object_builder.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/resource/classes.h"
#include "platform/resource/fields.h"
#include "platform/resource/inheritance.h"
#include "platform/scene/scene_state.h"

namespace Marrowvale {

namespace {

/// What an object says of itself, as against its components and children.
struct OwnFields {
    void Describe(Fields& fields) {
        fields("name", object.name);
        fields("tag", object.tag);
        fields("layer", object.layer);
        fields("active", active);
        fields("position", local.position);
        if (const Node* rotation = fields.Take("rotation")) {
            local.rotation = Quaternion::Euler(ReadShort(fields, *rotation, Vector3::Up()));
        }
        if (const Node* scale = fields.Take("scale")) local.scale = ReadShort(fields, *scale, Vector3::One());
    }

    /// Three numbers, or one that stands for that much of `unit`.
    static Vector3 ReadShort(Fields& fields, const Node& node, Vector3 unit) {
        // `rotation: 90` gives 90 times Up, a turn about that axis alone, and `scale: 2` gives 2
        // times One, the same along all three axes.
        if (node.IsScalar()) return unit * node.AsFloat();
        Vector3 value;
        fields.Read(node, value);
        return value;
    }

    SceneObject& object;
    Transform& local;
    bool& active;
};

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Build(const Node& blueprint) {
    return ObjectBuilder().BuildAndRead(blueprint, nullptr);
}

std::vector<std::unique_ptr<SceneObject>> ObjectBuilder::BuildChildren(const Node& blueprint) {
    // The root itself is dropped on return, so anything else written on it would be lost.
    blueprint.AllowOnly({"name", "children"});
    return std::move(Build(blueprint)->children);
}

std::unique_ptr<SceneObject> ObjectBuilder::Rebuild(const SceneObject& model, SceneObject& parent) {
    if (!model.blueprint)
        throw ContentError(fmt::format("{}: expected an object made from content", model.Path()));
    // Read anew from the blueprint, so changes made to `model` since it was built are not carried
    // over. The copy knows its parent, but is not added to the parent's children here.
    std::unique_ptr<SceneObject> copy = ObjectBuilder().BuildAndRead(*model.blueprint, &parent);
    // Overrides an `active: false` in the blueprint.
    copy->active_self = true;
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildAndRead(const Node& blueprint, SceneObject* parent) {
    std::unique_ptr<SceneObject> root = MakeTree(blueprint, parent);
    for (const auto& [component, node] : unread) Fields::Load(*node, *component, &component->Object());
    return root;
}

std::unique_ptr<SceneObject> ObjectBuilder::MakeTree(const Node& blueprint, SceneObject* parent) {
    std::unique_ptr<SceneObject> object = SceneState::MakeObject(blueprint.Key());
    object->blueprint = &blueprint;
    object->parent = parent;

    // Gathers what is neither a component nor `children`, so that OwnFields is loaded from its own
    // entries alone.
    Node own = blueprint.MakeMap();
    MapWriter writer(own);
    for (const Node& entry : blueprint.AsMap()) {
        // A capital first letter marks a class of components. The cast is needed because
        // std::isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(entry.Key()[0]))) {
            AddComponents(*object, entry);
        } else if (entry.Key() != "children") {
            writer.Set(entry.Key(), entry);
        }
    }
    OwnFields fields{*object, object->local, object->active_self};
    Fields::Load(own, fields);

    if (const Node* children = blueprint.Find("children")) {
        for (const Node& child : children->AsMap()) object->children.push_back(MakeTree(child, object.get()));
    }
    return object;
}

void ObjectBuilder::AddComponents(SceneObject& object, const Node& entry) {
    const ClassInfo* info = Classes::Find(entry.Key());
    // The static_cast below is unchecked, so `is_component` must be tested before anything is
    // made.
    if (!info || !info->is_component || !info->make) {
        entry.Fail(fmt::format("expected a class of components, found '{}'", Node::Quote(entry.Key())));
    }
    for (const Node& node : OneOrMany(entry)) {
        std::unique_ptr<Component> component(static_cast<Component*>(info->make().release()));
        unread.push_back({&object.Attach(std::move(component)), &node});
    }
}

}  // namespace Marrowvale
