#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"
#include "platform/math/quaternion.h"
#include "platform/scene/layers.h"

namespace Marrowvale {

class Component;
class Node;

/// Whether a search through the hierarchy also enters objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of the scene: a transform, children, and the components that give it behaviour.
/// `Scene::Create` and `Scene::Instantiate` make one.
class SceneObject final : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Removes the object and its children at the end of the frame in which `delay` seconds have passed.
    void Destroy(float delay = 0);
    /// It goes at the end of this frame.
    bool IsBeingDestroyed() const;
    /// Lets this root object outlive scene loads.
    void KeepAcrossScenes();

    void SetActive(bool value);
    bool IsActiveSelf() const { return active_self; }
    /// It and all of its ancestors are switched on.
    bool IsActive() const { return active; }

    SceneObject* Parent() const { return parent; }
    /// Moves it to the end of the new parent's children (null: the scene's roots), keeping its place in the
    /// world.
    void SetParent(SceneObject* new_parent);
    /// The same, keeping its local transform instead.
    void SetParentKeepingLocal(SceneObject* new_parent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children[static_cast<std::size_t>(index)]; }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The shallowest descendant of that name, active or not; "A/B" looks for B within A.
    SceneObject* FindChild(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the root down, for messages.
    std::string Path() const;

    const Transform& Local() const { return local; }
    const Transform& World() const { return world; }
    Vector3 Position() const { return world.position; }
    Quaternion Rotation() const { return world.rotation; }
    Vector3 Forward() const { return world.rotation * Vector3::Forward(); }
    Vector3 Right() const { return world.rotation * Vector3::Right(); }
    Vector3 Up() const { return world.rotation * Vector3::Up(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void SetLocal(const Transform& transform);
    void SetLocalPosition(Vector3 position) { SetLocal({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quaternion rotation) { SetLocal({local.position, rotation, local.scale}); }
    void SetLocalScale(Vector3 scale) { SetLocal({local.position, local.rotation, scale}); }

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // `T` may be any class or interface of a component. Searches cost a cast for each candidate, so
    // per-frame code keeps what it found.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// This object first, then upward.
    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParents<T>();
    }
    /// This object first, then depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = GetComponent<T>()) return match;
        for (const auto& child : children) {
            if (!child->active_self && inactive == Inactive::Skip) continue;
            if (T* match = child->GetComponentInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;  // colliders read it when they are enabled

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneState;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void Reparent(SceneObject* new_parent, const Transform& new_local);
    void RefreshWorld();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const auto& child : children) {
            if (child->active_self || inactive == Inactive::Include) child->CollectBelow(found, inactive);
        }
    }

    Transform world;
    Transform local;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> move_watchers;
    const Node* blueprint = nullptr;  // the content it was built from, if any
    bool active_self = true;
    bool active = false;
    bool in_scene = false;  // false while it is being built or only checked
    bool doomed = false;
    bool kept = false;
};

}  // namespace Marrowvale
