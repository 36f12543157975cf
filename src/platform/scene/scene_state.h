#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace Marrowvale {

/// The bookkeeping behind `Scene`: it owns the objects and calls every step of their components.
class SceneState {
public:
    struct Change {
        std::string name;
        std::function<void()> between;
    };

    static SceneState& Get();

    static std::unique_ptr<SceneObject> MakeObject(std::string name);
    /// Puts a built tree into the scene, still asleep: `Wake` creates and enables it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Brings the components under `objects` in line with what is switched on: first all creations, then
    /// all enabling and disabling.
    static void Wake(const std::vector<SceneObject*>& objects);
    /// Lets a component that was added to an object of the scene catch up with it.
    static void Admit(Component& component);

    /// Queues `component` for whichever of its first step and its updates it is due.
    void Schedule(Component& component);
    void DestroyAfter(SceneObject& object, float delay);

    void RunStarts();
    void RunUpdates() { Run(updating, &Component::update_slot, &Component::updates, &Component::OnUpdate); }
    void RunLateUpdates() {
        Run(late_updating, &Component::late_slot, &Component::late_updates, &Component::OnLateUpdate);
    }
    void DestroyDue();
    /// Puts off the removal of whatever the hold stands still.
    void PostponeHeld(float seconds);
    void DestroyRoots(bool kept_too);
    bool IsHeld(const Component& component) const { return IsHeld(component.Object()); }
    bool IsHeld(const SceneObject& object) const;

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::string name;
    std::optional<Change> change;
    Ref<SceneObject> held_for;  // while set, only what lies under it moves
    double held_seconds = 0;    // the sum of the frames that began held

private:
    struct Sentence {
        Ref<SceneObject> object;
        double moment;
    };

    static void Enter(SceneObject& object);
    static void MarkActive(SceneObject& object, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void Run(std::vector<Component*>& list, int Component::*slot, bool Component::*wanted,
                    void (Component::*step)());
    void Destroy(const std::vector<SceneObject*>& objects);
    static void Retire(SceneObject& object, std::vector<Component*>& retired);
    void Forget(SceneObject& object);

    std::vector<Ref<Component>> starting;
    std::vector<Component*> updating;  // null where one was destroyed
    std::vector<Component*> late_updating;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<Sentence> sentences;
};

}  // namespace Marrowvale
