#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/attribute_type.h"
#include "core/data/bonus.h"
#include "core/save/save_map.h"
#include "world/objects/mv_object.h"

namespace Marrowvale {

class ActionBasic;
class AudioClip;
class Character;
class CraftData;
class Interactable;
class Inventory;
class ItemData;
class Job;
class Needs;
class SkinData;
class UniqueID;
class UnitData;
struct SavePersonData;

/// What colonists and soldiers share: the player's orders, a name, the use of items, growing up, and a task
/// that is saved and taken up again. Everything lasting is in the person's record, never here.
class Person : public MVObject {
public:
    void Describe(Fields& fields) override;
    /// Unlike a death, this also forgets its record.
    void Kill() final;

    // The player's orders, each of which ends the job.
    void Order(ActionBasic* action, Interactable* target = nullptr);
    void OrderInterupt(ActionBasic* action, Interactable* target);
    void OrderNext(ActionBasic* action, Interactable* target);
    /// Does whatever `target` offers first. With Shift held, this and `MoveTo` wait their turn.
    void Interact(Interactable* target);
    /// Walks to its place in the formation of the selected around `pos`.
    void MoveTo(Vector3 pos);

    // The orders of a job.
    void AutoOrder(ActionBasic* action, Interactable* target);
    void AutoOrderInterupt(ActionBasic* action, Interactable* target);
    void AutoOrderNext(ActionBasic* action, Interactable* target);
    void StopAutoAction();

    virtual void StopWork() = 0;
    bool IsWorking() const { return current_work != nullptr; }
    Interactable* GetWorkTarget() const { return work_target; }

    /// The running action, or else the one that it walks to.
    ActionBasic* GetAction() const;
    Interactable* GetActionTarget() const;
    ActionBasic* GetCurrentAction() const;
    Interactable* GetCurrentActionTarget() const;
    bool IsIdle() const;
    bool IsAuto() const;
    bool IsManual() const { return !IsAuto(); }
    bool IsActive() const;
    bool IsDead() const;

    const std::string& GetName() const;
    void Rename(std::string new_name);

    /// Uses up one `item` of `from`. An `auto_eat` meal counts the item's health as food.
    void UseItem(Inventory* from, ItemData* item, bool auto_eat = false);
    /// The group's consumable of the highest priority.
    void UseItem(Inventory* from, const GroupData* group);
    /// The group's consumable that does most for `attribute`.
    void UseItem(Inventory* from, const GroupData* group, AttributeType attribute, bool auto_eat = false);

    float GetTechBonus(BonusType type, const Interactable* target = nullptr,
                       const CraftData* itarget = nullptr) const;
    float GetClassBonus(BonusType type, const Interactable* target = nullptr,
                        const CraftData* itarget = nullptr) const;
    float GetLevelBonus(BonusType type, const Interactable* target = nullptr,
                        const CraftData* itarget = nullptr) const;

    const std::string& UID() const;
    /// Made when there is none.
    virtual SavePersonData& SData() const = 0;
    virtual const UnitData* GetUnitData() const = 0;
    Character* GetCharacter() const { return character; }
    Inventory* GetInventory() const { return inventory; }

    AudioClip* select_audio = nullptr;
    AudioClip* order_move_audio = nullptr;
    AudioClip* order_target_audio = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Fills the records of a person who has just come into the world.
    void WriteFirstRecords(const SkinData* look, std::string first_name);
    /// The same for one whom the scene was written with, and who therefore is not spawned by a load.
    void WriteFoundersRecord(const SkinData* look, std::string first_name);
    /// Makes way for the adult, who by the same uid has the name, the needs, the skills and the bag.
    void GiveWayTo(const UnitData& adult, const SkinData& look);
    /// Takes up the job, action or walk of `record`, if there is one and it belongs to this scene.
    void Resume(const SavePersonData* record);

    Ref<Character> character;
    Ref<Needs> needs;
    Job* current_work = nullptr;
    Ref<Interactable> work_target;
    LookupHint record_hint;

private:
    /// Where this one stands when the selected are sent to `pos`.
    virtual Vector3 GetFormationPos(Vector3 pos) const = 0;
    virtual bool IsYoung() const = 0;
    virtual void GrowUp() = 0;
    virtual void ResumeWork(const std::string& work_id) = 0;
    virtual void RemoveRecord() const = 0;

    void Grow();
    void KeepTaskSaved();

    void OnRClickFloor(Vector3 pos);
    void OnRClickSelect(Selectable* clicked, Vector3 pos);

    Ref<Inventory> inventory;
    Ref<UniqueID> uid;
    float update_timer = 0;
    bool forgotten = false;
};

/// Whether `source` adds to the bonus `type` for work on that object or item, or on nothing in particular.
bool BonusCounts(const BonusSource& source, BonusType type, const Interactable* target,
                 const CraftData* itarget);

}  // namespace Marrowvale
