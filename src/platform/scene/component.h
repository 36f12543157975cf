#pragma once

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Marrowvale {

class Fields;

/// One piece of an object's behaviour. Derived classes override the steps they need:
///
///     OnCreate      once, when the object is first active; content has been read, and every other
///                   component of the same scene or template exists but may not be created yet
///     OnEnable      whenever it becomes enabled on an active object
///     OnStart       once, before its first update
///     OnUpdate      every frame while enabled, in the order of enabling
///     OnLateUpdate  every frame, after all updates, routines and animation
///     OnDisable     whenever it stops being enabled, also ahead of destruction
///     OnDestroy     once, if it was created; whatever goes with it can still be read
///
/// A step that is not overridden costs nothing per frame.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists what content may set, wire and call. An override calls that of its base class first.
    virtual void Describe(Fields& fields);

    SceneObject& Object() const { return *object; }
    Vector3 Position() const { return object->Position(); }
    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs `routine` up to its first wait. It ends with this component at the latest, and goes on while the
    /// component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Suspends or resumes `OnUpdate` alone, for a component that has nothing to do for a while.
    void SetUpdating(bool value);
    /// Asks for `OnMoved` whenever the object's place in the world changes. Call it once.
    void WatchMoves();

private:
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class SceneState;

    // Private, so that no override calls them: the two updates answer by leaving the frame's lists.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Called in the middle of a move: take note, and leave the hierarchy alone.
    virtual void OnMoved() {}

    void RefreshRunning();

    SceneObject* object = nullptr;
    int update_slot = -1;
    int late_slot = -1;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool updates = true;
    bool late_updates = true;
};

}  // namespace Marrowvale
