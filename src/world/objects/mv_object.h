#pragma once

#include <functional>

#include "platform/scene/registered.h"

namespace Marrowvale {

class MVData;
class Selectable;
class Template;

/// The base of every placed object that has a definition, a uid and a record in the save: colonists,
/// soldiers, visitors, item piles, buildings and spawned objects.
///
/// Each kind offers `Create`, which draws a uid and writes the record, and `Spawn(uid, record)`, which
/// brings the object back when its scene starts.
class MVObject : public Component, public Registered<MVObject> {
public:
    /// Makes whichever kind of object `data` defines; a group stands for a random member. Null for a
    /// definition that is no object.
    static SceneObject* Create(MVData* data, Vector3 pos);
    static SceneObject* Create(MVData* data, Vector3 pos, Quaternion rot);

    static MVObject* GetNearest(Vector3 pos, float range);
    static int CountObjectsInRadius(const MVData* data, Vector3 pos, float radius);

    virtual MVData* GetData() const { return nullptr; }
    virtual void Kill();

    Selectable* GetSelectable() const { return cselect; }

protected:
    void OnCreate() override;

    // Once for each scene start: `AfterStart`, then one of the others. Objects made later get none of them.
    virtual void AfterStart() {}
    virtual void AfterLoad() {}
    virtual void AfterNew() {}

    Ref<Selectable> cselect;
};

/// Builds `source` with `uid` on its `UniqueID`. The uid is there, and `prepare` has run, before any
/// component is created.
SceneObject& InstantiateWithUID(Template& source, const std::string& uid, Vector3 pos, Quaternion rot,
                                const std::function<void(SceneObject&)>& prepare = {});

/// Whether a saved record of that scene belongs in the running one.
bool IsCurrentScene(const std::string& scene);

}  // namespace Marrowvale
