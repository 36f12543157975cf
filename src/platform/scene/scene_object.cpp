/*
 * Keeps the object tree and the transforms in it. Each object stores a local transform and a
 * cached world transform, and a change to the local one is carried down the branch by
 * RefreshWorld. An object is owned by the list that Siblings returns, so moving it in the tree
 * means moving its pointer between lists. Switching, reparenting and late components are passed on
 * to SceneState, which brings the components in line.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/scene_state.h"

namespace Marrowvale {

namespace {

/// What `world` is in the space of `parent`.
Transform Within(const SceneObject* parent, const Transform& world) {
    if (!parent) return world;
    const Transform& space = parent->World();
    // The scale is divided axis by axis: a world scale of 6 under a parent scale of 2 becomes a
    // local 3.
    return {space.InverseTransformPoint(world.position), space.rotation.Inverse() * world.rotation,
            Transform{.scale = space.scale}.InverseTransformPoint(world.scale)};
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Defined here because the header only declares Component, and freeing the component list needs
// the full type.
SceneObject::~SceneObject() = default;

void SceneObject::Destroy(float delay) {
    SceneState::Get().DestroyAfter(*this, delay);
}

bool SceneObject::IsBeingDestroyed() const {
    // Only the object named in Destroy carries the mark, so its descendants find out by asking
    // upward. A delayed Destroy does not count until its delay is over.
    return doomed || (parent && parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    kept = true;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active_self, value) != value) SceneState::Wake({this});
}

void SceneObject::SetParent(SceneObject* new_parent) {
    Reparent(new_parent, Within(new_parent, world));
}

void SceneObject::SetParentKeepingLocal(SceneObject* new_parent) {
    Reparent(new_parent, local);
}

void SceneObject::Reparent(SceneObject* new_parent, const Transform& new_local) {
    // What is being torn down can neither be left nor joined, and nothing can hold itself.
    if (!in_scene || (new_parent && (!new_parent->in_scene || new_parent->IsWithin(*this)))) return;
    // Siblings() depends on `parent`, so the old place must be found and emptied before `parent`
    // changes. `self` owns the object while it is in neither list.
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    parent = new_parent;
    Siblings().push_back(std::move(self));
    SetLocal(new_local);
    // The new ancestors may be switched on or off differently from the old ones.
    SceneState::Wake({this});
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : SceneState::Get().roots;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end. Only the objects between the two places shift:
    // in A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Breadth first: children join the end of the queue, so shallower objects are tried earlier.
    // For "A/B", an A without a B below it does not end the search, and later objects named A are
    // tried too.
    std::vector<SceneObject*> queue = Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            if (SceneObject* inner = object->FindChild(path.substr(slash + 1))) return inner;
        }
        for (const auto& child : object->children) queue.push_back(child.get());
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetPosition(Vector3 position) {
    local.position = parent ? parent->world.InverseTransformPoint(position) : position;
    RefreshWorld();
}

void SceneObject::SetRotation(Quaternion rotation) {
    local.rotation = parent ? parent->world.rotation.Inverse() * rotation : rotation;
    RefreshWorld();
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    // Written directly rather than through SetRotation, so that the branch is refreshed and its
    // watchers are told once, with both values in place.
    local.rotation = parent ? parent->world.rotation.Inverse() * rotation : rotation;
    SetPosition(position);
}

void SceneObject::SetLocal(const Transform& transform) {
    local = transform;
    RefreshWorld();
}

void SceneObject::RefreshWorld() {
    // The parent's world transform must already be current, hence the walk from the top down.
    // Watchers run before the children are refreshed, so OnMoved still sees the children's old
    // places.
    world = parent ? parent->world * local : local;
    for (Component* watcher : move_watchers) watcher->OnMoved();
    for (const auto& child : children) child->RefreshWorld();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    Component& attached = *components.emplace_back(std::move(component));
    // While a tree is still being built this is skipped; Enter and Wake catch up on it once the
    // tree is adopted.
    if (in_scene) SceneState::Admit(attached);
    return attached;
}

}  // namespace Marrowvale
