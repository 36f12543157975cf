#pragma once

#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class ActionBasic;
class Character;
class Construction;
class Destructible;
class Factory;
class Gatherable;
class Selectable;
class Storage;
class UniqueID;
class Workable;

/// The part of an object that units walk to and use: what it offers, and a ring of slots to stand on.
class Interactable : public Component, public Registered<Interactable> {
public:
    static Interactable* Get(std::string_view uid);

    void Describe(Fields& fields) override;

    /// The player has sent `character` here.
    void Target(Character* character);
    /// `character` begins its action here.
    void Interact(Character* character) const { onInteract.Emit(character); }

    // A distance equal to the range is within it.
    bool IsInRange(Vector3 pos, float range) const { return Distance(Position(), pos) <= range; }
    bool IsInRange(Vector3 pos) const { return IsInRange(pos, use_range); }
    bool IsInUseRange(Vector3 pos) const { return IsInRange(pos); }
    /// As many units have it as their target as it has slots.
    bool IsInteractFull() const { return std::ssize(users) >= use_max; }
    /// The units that walk to it or act on it. They enter and strike out themselves.
    const std::vector<const Character*>& GetUsers() const { return users; }
    void AddUser(const Character& user) { users.push_back(&user); }
    void RemoveUser(const Character& user) { std::erase(users, &user); }

    /// The centre of a slot's ring: slots take the interaction points in turn.
    Vector3 GetInteractCenter(int index = 0) const;
    /// A slot's point on the ground of `layers`; the origin where there is no such ground.
    Vector3 GetInteractPosition(LayerMask layers, int index) const;
    std::vector<Vector3> GetInteractPositions(LayerMask layers) const;
    /// The nearest slot that no other unit holds; 0 when they hold all.
    int GetInteractPositionIndex(const Character& character, LayerMask layers) const;

    /// Empty without a `UniqueID`.
    const std::string& UID() const;
    // Any of these may be missing.
    Selectable* GetSelectable() const { return select; }
    Destructible* GetDestructible() const { return destruct; }
    Workable* GetWorkable() const { return workable; }
    Gatherable* GetGatherable() const { return gather; }
    Factory* GetFactory() const { return factory; }
    Construction* GetConstruction() const { return construction; }
    Storage* GetStorage() const { return storage; }

    float use_range = 5;                // also the radius of the ring
    int use_max = 8;                    // the number of slots
    std::vector<ActionBasic*> actions;  // a unit takes the first that it can do
    std::vector<Ref<SceneObject>> interact_points;

    Signal<Character*> onTarget;
    Signal<Character*> onInteract;

private:
    void OnCreate() override;

    Ref<Selectable> select;
    Ref<Destructible> destruct;
    Ref<Workable> workable;
    Ref<Gatherable> gather;
    Ref<Factory> factory;
    Ref<Construction> construction;
    Ref<Storage> storage;
    Ref<UniqueID> uid;
    std::vector<const Character*> users;
};

}  // namespace Marrowvale
