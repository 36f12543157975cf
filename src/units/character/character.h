#pragma once

#include <deque>
#include <functional>

#include "core/data/bonus.h"
#include "core/save/save_map.h"
#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class ActionBasic;
class CharacterAnim;
class CharacterAttack;
class CharacterEquip;
class CharacterPathfind;
class Colonist;
class CraftData;
class Destructible;
class Interactable;
class Inventory;
class Selectable;
class Soldier;
class SpawnData;
class UniqueID;
struct SaveCharacterData;

/// Something that a unit has been told to do and has not yet begun.
struct CharacterOrder {
    CharacterOrder() = default;
    explicit CharacterOrder(Vector3 pos) : pos(pos) {}
    CharacterOrder(ActionBasic* action, Interactable* target, Vector3 pos, bool automatic);

    ActionBasic* action = nullptr;
    Ref<Interactable> target;
    Vector3 pos;             // where to walk when neither of the above applies any more
    bool automatic = false;  // given by a job or a need, not by the player
};

/// The controller of every walking unit: its queue of orders, the one action it runs, its walk, and its
/// bonuses. Path following, animation, attack and equipment are optional parts beside it.
///
/// An action is *pending* while the unit walks to its target, and *running* from the arrival on.
class Character : public Component, public Registered<Character> {
public:
    static Character* Get(std::string_view uid);
    static Character* GetNearest(Vector3 pos, float range, const Character* avoid = nullptr);
    static std::vector<Character*> GetAllTargeting(const Interactable* select);
    static int CountTargetingTarget(const Interactable* target);

    /// A group stands for a random member. Null for a definition without a template.
    static Character* Create(SpawnData* data, Vector3 pos, Quaternion rot = {});
    static Character* Spawn(const std::string& uid, const SaveCharacterData& record);

    void Describe(Fields& fields) override;

    /// Replaces the queue and whatever runs.
    void Order(ActionBasic* action, Interactable* target, bool automatic = false);
    /// Joins the end of the queue.
    void OrderNext(ActionBasic* action, Interactable* target, bool automatic = false);
    /// Runs now; the running action, or else the walk, is taken up again afterwards.
    void OrderInterupt(ActionBasic* action, Interactable* target, bool automatic = false);
    void OrderMoveTo(Vector3 pos);
    void OrderMoveToNext(Vector3 pos);
    /// Does nothing unless the target may be attacked.
    void AttackTarget(Interactable* target);
    void CancelOrders();
    /// Leaves the player's orders in place.
    void CancelAutoOrders();
    /// An action that cannot be done leaves a walk to the target, whose own list decides on arrival.
    void ExecuteOrder(ActionBasic* action, Interactable* target, bool automatic = false);
    void ExecuteNextOrder();

    // These two drop a running action without telling it.
    void MoveTo(Vector3 pos);
    /// Walks to the nearest free slot; does nothing when there is none.
    void MoveToTarget(Interactable* target, bool automatic = false);
    /// The arrival: starts the pending action, or else the first of the target's that can be done.
    void InteractTarget(Interactable* target, bool automatic = false);
    void StartAction(ActionBasic* action, Interactable* target, bool automatic = false);
    /// Also drops a pending action, and the walk towards it.
    void StopAction();
    void StopMove();
    void Stop();
    void Kill();

    /// A waiting unit neither moves nor arrives.
    void Wait() { is_waiting = true; }
    void StopWait() { is_waiting = false; }
    /// Stands still for `duration` seconds at speed 1, pause or no pause. Ignored while it already waits.
    /// `callback` is left out when the action that was running has ended or given way meanwhile.
    void WaitFor(float duration, std::function<void()> callback = {});

    /// Hands an animation event to the running action.
    void RunActionTrigger(const std::string& trigger);
    void SetActionProgress(float value) { action_progress = value; }
    void AddActionProgress(float value) { action_progress += value; }
    void FaceToward(Vector3 pos) { SetFacing((pos - Position()).Flat().Normalized()); }
    /// Zero leaves the unit turned as it is.
    void SetFacing(Vector3 dir) { facing = dir; }

    void PlayAnim(std::string_view anim_id);
    void Animate(std::string_view anim_id, bool active);
    void StopAnimate();
    void ShowTool(GroupData* tool);
    void HideTool(GroupData* tool);
    void HideTools();

    /// Replaces the effect of that type only if this one is stronger or longer. `duration` is in game hours.
    void SetTempBonusEffect(BonusType type, float value, float duration);
    void RemoveTempBonusEffect(BonusType type);
    float GetTempBonusEffectValue(BonusType type) const;
    float GetTempBonusEffectDuration(BonusType type) const;
    /// Timed effects and equipment; for a colonist also technologies, class and skills.
    float GetBonusValue(BonusType type, const Interactable* target = nullptr,
                        const CraftData* itarget = nullptr) const;
    float GetBonusMult(BonusType type, const Interactable* target = nullptr,
                       const CraftData* itarget = nullptr) const {
        return GetBonusValue(type, target, itarget) + 1;
    }
    /// The game's speed times the unit's own, as of its last step: the factor on walking and animation.
    float GetPace() const { return pace; }

    bool IsIdle() const { return !current_action && !is_moving; }
    bool IsMoving() const { return is_moving; }
    bool IsReallyMoving() const;
    bool IsWaiting() const { return is_waiting; }
    bool IsDead() const { return is_dead; }
    bool IsActive() const { return !is_dead && Object().IsActive(); }
    bool IsGrounded() const;
    /// The ground rises like a wall right ahead.
    bool IsFronted() const;
    bool IsAutoAction() const { return current_action && action_auto; }
    /// The pending or the running action is an attack.
    bool IsAttackMode() const;
    bool IsFighting() const;
    bool IsAttackTargetInRange() const;
    bool IsSleeping() const;
    bool IsCustomAnim() const;
    bool HasSelectTarget() const { return move_action_target != nullptr; }
    bool HasReachedTarget() const { return IsAtWalksEnd(Position()); }
    bool IsTargetUnreachable() const;

    /// What it acts on, or else what it walks to.
    Interactable* GetTarget() const {
        return current_action && action_target ? action_target : move_action_target;
    }
    /// The running action, or else the pending one.
    ActionBasic* GetAction() const { return current_action ? current_action : next_action; }
    Interactable* GetActionTarget() const { return current_action ? action_target : move_action_target; }
    ActionBasic* GetCurrentAction() const { return current_action; }
    Interactable* GetCurrentActionTarget() const { return action_target; }
    float GetActionProgress() const { return action_progress; }
    int GetTargetPosIndex() const { return action_target_pos; }
    Vector3 GetLastTargetPos() const { return last_target_pos; }
    Vector3 GetMove() const { return moving; }
    Vector3 GetFacing() const { return facing; }
    /// Where the walk will end.
    Vector3 GetMoveTargetPos() const;
    /// The first of the object's actions that this unit can do now.
    ActionBasic* GetPriorityAction(Interactable* tselect);
    int CountQueuedOrders() const { return static_cast<int>(action_queue.size()); }

    const std::string& UID() const;
    SaveCharacterData& SData() const;
    // Any of these may be missing.
    Selectable* GetSelectable() const { return select; }
    Destructible* GetDestructible() const { return destruct; }
    Colonist* GetColonist() const { return colonist; }
    Soldier* GetSoldier() const;
    Inventory* GetInventory() const { return inventory; }
    CharacterEquip* GetEquip() const { return equip; }
    CharacterAttack* GetAttack() const { return attack; }

    float move_speed = 10;     // a second, at speed 1
    float rotate_speed = 250;  // degrees
    float front_detect_dist = 0.5f;
    float ground_detect_dist = 0.1f;  // also how near counts as arrived, for a unit that follows no paths
    LayerMask ground_layer = LayerMask::Of(Layer::Floor);

    Signal<> onStartAction;
    Signal<> onStopAction;
    Signal<> onDeath;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UpdateAction();
    void SlowUpdate();
    void CountDownBonuses(float hours);
    void Die();
    Routine Hold(float duration, std::function<void()> callback);
    CharacterOrder MakeOrder(ActionBasic* action, Interactable* target, bool automatic) const;
    /// Call whenever `GetTarget` may have changed.
    void RefreshClaim();

    void BeginWalk(Vector3 pos, Interactable* target, bool automatic);
    void MoveAndTurn(float seconds);
    Vector3 Walk(float seconds);
    bool IsAtWalksEnd(Vector3 pos) const;
    void CheckArrival();

    Ref<Selectable> select;
    Ref<Destructible> destruct;
    Ref<UniqueID> uid;
    Ref<Colonist> colonist;
    Ref<Inventory> inventory;
    Ref<CharacterAttack> attack;
    Ref<CharacterEquip> equip;
    Ref<CharacterPathfind> pathfind;
    Ref<CharacterAnim> anim;
    LookupHint record_hint;

    bool is_moving = false;
    bool move_action_auto = false;
    bool action_auto = false;
    bool is_waiting = false;
    bool is_dead = false;
    float pace = 1;
    float update_timer = 0;
    Vector3 moving;  // the velocity
    Vector3 facing;
    // The last turn that it finished. While both still hold, there is nothing to work out.
    Vector3 faced;
    Quaternion faced_rotation;
    Vector3 move_target;
    Ref<Interactable> move_action_target;
    int action_target_pos = 0;  // its slot at the target

    ActionBasic* current_action = nullptr;
    unsigned action_run = 0;  // counts the starts, so that the same action begun anew is another run
    ActionBasic* next_action = nullptr;
    Ref<Interactable> action_target;
    Ref<Interactable> claimed;  // the object that lists this unit among its users
    Vector3 last_target_pos;
    float action_progress = 0;

    std::vector<BonusEffectData> bonus_effects;  // at most one of each type
    std::deque<CharacterOrder> action_queue;
};

}  // namespace Marrowvale
