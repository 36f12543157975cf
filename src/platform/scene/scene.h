#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Marrowvale {

class Template;

/// Where and how `Scene::Instantiate` sets an object down.
struct Placement {
    SceneObject* parent = nullptr;
    /// Runs once content has been read and before any `OnCreate`.
    std::function<void(SceneObject&)> prepare;
};

/// The one running scene: its objects, and the order of their steps within a frame.
namespace Scene {

/// An empty, active object.
SceneObject& Create(std::string name, SceneObject* parent = nullptr);
/// Builds a template with the local transform it was written with. Its components are created and enabled
/// before this returns, and start before their first update.
SceneObject& Instantiate(Template& source, const Placement& placement = {});
/// The same, at a place in the world.
SceneObject& Instantiate(Template& source, Vector3 position, Quaternion rotation = {},
                         const Placement& placement = {});
/// Builds the content behind `model` once more, active, as the last child of `parent`: one more line of a
/// list.
SceneObject& Duplicate(const SceneObject& model, SceneObject& parent);

std::vector<SceneObject*> Roots();
/// The first active object with the tag or name. These searches walk the whole scene.
SceneObject* FindTagged(std::string_view tag);
SceneObject* FindNamed(std::string_view name);
/// The first `T` on an active object.
template <class T>
T* Find() {
    for (const SceneObject* root : Roots()) {
        if (T* match = root->IsActive() ? root->GetComponentInChildren<T>() : nullptr) return match;
    }
    return nullptr;
}

/// The name of the loaded scene; empty before the first.
const std::string& Name();
/// Whether `data/scenes` has that scene. The name is looked up, never used as a path.
bool Exists(std::string_view name);
/// The content of a scene that exists.
Template& TemplateOf(std::string_view name);
/// Replaces the scene at the end of this frame. An unknown name changes nothing and gives false.
/// `between` runs when the old scene is gone and the new one not yet there.
bool Load(std::string_view name, std::function<void()> between = {});
/// Destroys every object at once, the kept ones too. Not for use inside a frame.
void Clear();

/// Stands the scene still but for what lies under `kept`: the others' updates, routines and animations wait
/// until `Release`, or until `kept` is gone, and the frames between count for none of their waits. Time runs
/// on, so that a window over the still scene answers.
void Hold(SceneObject& kept);
void Release();
bool IsHeld(const Component& component);
/// `Time::Now` less the frames that the scene stood held: the clock of whatever a hold stands still. A
/// cooldown or a moment kept by it is as far off after a hold as before, where one kept by `Time::Now` would
/// be due as soon as the hold ends. What lies under the kept branch times itself by `Time::Now`.
double Now();
/// Whether `Now` has come to `moment`, rounding errors aside.
bool HasReached(double moment);

// A frame runs these in order; the engine puts its own work between them.
/// Starts new components, updates all, and resumes routines.
void Update();
void LateUpdate();
/// Resumes the routines that wait for it, destroys what is due, and changes the scene if that was asked for.
void EndFrame();

}  // namespace Scene
}  // namespace Marrowvale
