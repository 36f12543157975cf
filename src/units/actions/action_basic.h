#pragma once

#include "units/class_catalogue.h"

namespace Marrowvale {

class Character;
class ColonistAttribute;
class Interactable;

/// A verb that a unit performs on an object, or in place when `target` is null. One definition serves every
/// unit at once, so it keeps no state: that lives in the `Character` and in the target.
class ActionBasic : public ClassCatalogue<ActionBasic> {
public:
    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }

    /// Only once `CanDoAction` has said yes.
    virtual void StartAction(Character& /*character*/, Interactable* /*target*/) {}
    virtual void StopAction(Character& /*character*/, Interactable* /*target*/) {}
    /// Every unpaused frame, and only right after `CanDoAction` has said yes.
    virtual void UpdateAction(Character& /*character*/, Interactable* /*target*/) {}
    /// An event of the unit's animation.
    virtual void TriggerAction(Character& /*character*/, Interactable* /*target*/,
                               const std::string& /*trigger*/) {}
    /// Asked before the start and on every frame after it; the first no stops the unit.
    virtual bool CanDoAction(const Character& /*character*/, const Interactable* /*target*/) const {
        return true;
    }

    // Asked of every unit on every frame, which is too often for a cast.
    virtual bool IsAttack() const { return false; }
    virtual bool IsSleep() const { return false; }
    /// Whether, once begun, it is taken up again after an interruption or a load.
    virtual bool IsResumed() const { return true; }

    static inline std::vector<ActionBasic*>& list = GetAll();

    std::string id;

protected:
    /// How far a worker carries a load unless its action says otherwise, and how far it looks for more.
    static constexpr float kStorageRange = 200;
    static constexpr float kNextRange = 20;

    /// Null for anyone but a colonist.
    static ColonistAttribute* AttributesOf(const Character& character);
    /// Ends the work's animation and puts its tools away.
    static void DownTools(Character& character);
    /// Interrupts the unit to `deliver` its load to the nearest storage. False when it has no load or there
    /// is no storage in range.
    static bool CarryToStorage(Character& character, ActionBasic* deliver, float range = kStorageRange);
};

}  // namespace Marrowvale
