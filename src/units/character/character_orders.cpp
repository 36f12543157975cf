/*
 * Turns orders into walks and actions, one at a time, while the rest wait in action_queue.
 * ExecuteOrder keeps the action in next_action and walks to the target; on arrival CheckArrival
 * calls InteractTarget, which starts it through StartAction. An order without a target skips the
 * walk. UpdateAction then runs the action until it can no longer be done, and StopAction clears it
 * away. What changes the target calls RefreshClaim afterwards, which moves the unit's claim along.
 */
#include "units/character/character.h"

#include "core/game/the_game.h"
#include "units/actions/action_attack.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

namespace {

constexpr float kStandstill = 0.001f;

}  // namespace

CharacterOrder::CharacterOrder(ActionBasic* action, Interactable* target, Vector3 pos, bool automatic)
    : action(action), target(target), pos(pos), automatic(automatic) {}

CharacterOrder Character::MakeOrder(ActionBasic* action, Interactable* target, bool automatic) const {
    return {action, target, target ? target->Position() : Position(), automatic};
}

void Character::Order(ActionBasic* action, Interactable* target, bool automatic) {
    CancelOrders();
    ExecuteOrder(action, target, automatic);
}

void Character::OrderNext(ActionBasic* action, Interactable* target, bool automatic) {
    action_queue.push_back(MakeOrder(action, target, automatic));
    if (IsIdle()) ExecuteNextOrder();
}

// The interrupted work goes into the queue first and the new order in front of it: with B queued
// and A running, the queue becomes new, A, B, and the new one is taken off at once. An action that
// is not IsResumed is dropped.
void Character::OrderInterupt(ActionBasic* action, Interactable* target, bool automatic) {
    if (current_action) {
        if (current_action->IsResumed())
            action_queue.emplace_front(current_action, action_target, move_target, action_auto);
    } else if (is_moving) {
        // A walk is taken up again like an action, so that a colonist who had to rest still goes where sent.
        action_queue.push_front(move_action_target ? CharacterOrder(next_action, move_action_target,
                                                                    move_target, move_action_auto)
                                                   : CharacterOrder(move_target));
    }
    action_queue.push_front(MakeOrder(action, target, automatic));
    StopAction();
    ExecuteNextOrder();
}

void Character::OrderMoveTo(Vector3 pos) {
    CancelOrders();
    MoveTo(pos);
}

void Character::OrderMoveToNext(Vector3 pos) {
    action_queue.emplace_back(pos);
}

void Character::AttackTarget(Interactable* target) {
    ActionBasic* action = ActionBasic::Get<ActionAttack>();
    if (action && action->CanDoAction(*this, target)) Order(action, target);
}

void Character::CancelOrders() {
    action_queue.clear();
    StopAction();
}

void Character::CancelAutoOrders() {
    std::erase_if(action_queue, [](const CharacterOrder& order) { return order.automatic; });
    if (IsAutoAction()) StopAction();
    // The walk to a job's target belongs to the job: left to arrive, it would start work that no job ends.
    if (is_moving && move_action_target && move_action_auto) StopMove();
}

// A target is walked to even when the action cannot be done; if next_action is empty,
// InteractTarget then picks one on arrival. With neither a target nor a possible action nothing
// happens.
void Character::ExecuteOrder(ActionBasic* action, Interactable* target, bool automatic) {
    if (is_dead) return;
    const bool possible = action && action->CanDoAction(*this, target);
    if (possible) next_action = action;
    if (target) {
        MoveToTarget(target, automatic);
    } else if (possible) {
        InteractTarget(nullptr, automatic);
    }
}

void Character::ExecuteNextOrder() {
    if (action_queue.empty()) return;
    const CharacterOrder order = std::move(action_queue.front());
    action_queue.pop_front();

    // An order with neither a target nor an action that can be done on the spot becomes a walk to
    // its position.
    if (order.target || (order.action && order.action->CanDoAction(*this, nullptr))) {
        ExecuteOrder(order.action, order.target, order.automatic);
    } else {
        MoveTo(order.pos);
    }
}

void Character::InteractTarget(Interactable* target, bool automatic) {
    // StopMove leaves next_action alone, so the ordered action is still there to be started below.
    StopMove();
    if (target) target->Interact(this);
    if (!next_action) next_action = GetPriorityAction(target);
    StartAction(next_action, target, automatic);
}

ActionBasic* Character::GetPriorityAction(Interactable* tselect) {
    if (!tselect) return nullptr;
    return FindFirst(tselect->actions,
                     [&](const ActionBasic& action) { return action.CanDoAction(*this, tselect); });
}

void Character::StartAction(ActionBasic* action, Interactable* target, bool automatic) {
    if (!action || !action->CanDoAction(*this, target)) return;
    current_action = action;
    // Numbers each run, so that Hold can tell a second run of the same action from the first.
    ++action_run;
    next_action = nullptr;
    action_target = target;
    action_progress = 0;
    action_auto = automatic;
    RefreshClaim();

    action->StartAction(*this, target);
    onStartAction.Emit();
}

void Character::UpdateAction() {
    if (!current_action) return;
    if (current_action->CanDoAction(*this, action_target)) {
        current_action->UpdateAction(*this, action_target);
    } else {
        // In this order, since a gatherer whose node someone else has emptied sets off to store as it stops.
        StopMove();
        StopAction();
    }
}

void Character::RunActionTrigger(const std::string& trigger) {
    if (current_action) current_action->TriggerAction(*this, action_target, trigger);
}

void Character::StopAction() {
    // A waiting next_action means that the unit is on its way to do it, so that walk ends too; a
    // walk without one goes on.
    if (next_action) StopMove();
    // The fields are cleared only afterwards, so the action still has its target here. A walk that
    // it begins while stopping outlasts the lines below.
    if (current_action) current_action->StopAction(*this, action_target);
    action_auto = false;
    current_action = nullptr;
    next_action = nullptr;
    action_target = nullptr;
    RefreshClaim();
    onStopAction.Emit();
}

void Character::Stop() {
    // StopMove comes second, to end even a walk that the action began as it stopped.
    StopAction();
    StopMove();
}

void Character::RefreshClaim() {
    Interactable* target = GetTarget();
    if (target == claimed) return;
    if (claimed) claimed->RemoveUser(*this);
    claimed = target;
    if (target) target->AddUser(*this);
}

void Character::WaitFor(float duration, std::function<void()> callback) {
    if (is_waiting) return;
    StopMove();
    StartRoutine(Hold(duration, std::move(callback)));
}

Routine Character::Hold(float duration, std::function<void()> callback) {
    is_waiting = true;
    const ActionBasic* own = current_action;
    const unsigned run = action_run;
    const float speed = TheGame::Get()->speed_multiplier;
    // A duration of 6 at a speed of 3 takes 2 seconds; close to a speed of 0 the wait is 0, which
    // avoids dividing by it.
    co_await Marrowvale::Wait::Seconds(speed > kStandstill ? duration / speed : 0);
    // Cleared before the callback, which can then start a wait of its own.
    is_waiting = false;
    // An order given meanwhile has ended the action that waited, and its end would undo that order.
    const bool still_own = current_action == own && action_run == run;
    if (callback && still_own && !is_dead) callback();
}

}  // namespace Marrowvale
