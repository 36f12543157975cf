/*
 * Takes components through their life, from entering the scene to being freed. Adopt marks a tree
 * as part of the scene, Wake creates and enables what is active, and Schedule puts running
 * components first in the queue for OnStart and then in the update lists. Destruction is
 * two-staged: DestroyAfter only notes an object, and DestroyDue later tears down whole branches.
 * The update lists hold raw pointers, and each component remembers its index in them, so Schedule,
 * Run and Forget must keep slots and lists in step.
 */
#include "platform/scene/scene_state.h"

#include <unordered_map>

#include "platform/scene/registered.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/time.h"

namespace Marrowvale {

namespace {

// A local static is built on first use, so Declare also works from the initialisers of other
// source files, whatever order those run in.
std::vector<Membership>& DeclaredMemberships() {
    static std::vector<Membership> declared;
    return declared;
}

/// Calls `join` or `leave` of each class-wide list that the component's class enters at `moment`.
void UpdateLists(Component& component, Membership::Moment moment, void (*Membership::*change)(Component&)) {
    // The lists that apply are worked out once, from the first component of each class. A
    // membership declared after that would be missed by the class, and `applies` must give the
    // same answer for all its components.
    static std::unordered_map<const std::type_info*, std::vector<Membership>> by_class;
    const auto [entry, is_new] = by_class.try_emplace(&typeid(component));
    if (is_new) {
        std::ranges::copy_if(DeclaredMemberships(), std::back_inserter(entry->second),
                             [&](const Membership& membership) { return membership.applies(component); });
    }
    for (const Membership& membership : entry->second) {
        if (membership.joins_at == moment) (membership.*change)(component);
    }
}

}  // namespace

bool Membership::Declare(const Membership& membership) {
    DeclaredMemberships().push_back(membership);
    return true;
}

SceneState& SceneState::Get() {
    static SceneState state;
    return state;
}

std::unique_ptr<SceneObject> SceneState::MakeObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneState::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // The parent is set first because RefreshWorld and the later Wake both read it.
    object->parent = parent;
    SceneObject& adopted = *(parent ? parent->children : roots).emplace_back(std::move(object));
    adopted.RefreshWorld();
    Enter(adopted);
    return adopted;
}

void SceneState::Enter(SceneObject& object) {
    // Entry lists are joined even by components of inactive objects, which have not been created
    // yet.
    object.in_scene = true;
    for (const auto& component : object.components)
        UpdateLists(*component, Membership::Moment::Entry, &Membership::join);
    for (const auto& child : object.children) Enter(*child);
}

void SceneState::Wake(const std::vector<SceneObject*>& objects) {
    // Three passes: every flag is set before the first OnCreate, and every OnCreate has run before
    // anything is enabled. A Destroy called from these steps only notes its object, so the
    // collected pointers stay valid.
    std::vector<Component*> affected;
    for (SceneObject* object : objects) MarkActive(*object, affected);
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) component->RefreshRunning();
}

void SceneState::MarkActive(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object.in_scene && object.active_self && (!object.parent || object.parent->active);
    // If the result is unchanged, nothing below can have changed either, so the walk stops.
    // Switching on a child under an inactive parent therefore affects no component.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (const auto& child : object.children) MarkActive(*child, affected);
}

void SceneState::Admit(Component& component) {
    UpdateLists(component, Membership::Moment::Entry, &Membership::join);
    Create(component);
    component.RefreshRunning();
}

void SceneState::Create(Component& component) {
    // An earlier OnCreate of the same Wake may have switched this object off; it is then created
    // when it next becomes active. `created` is set before OnCreate so that a nested Wake cannot
    // create it twice.
    if (component.created || !component.object->active) return;
    component.created = true;
    UpdateLists(component, Membership::Moment::Creation, &Membership::join);
    component.OnCreate();
}

void SceneState::Schedule(Component& component) {
    if (!component.running) return;
    // A component switched off and on before its start can be queued twice; RunStarts passes over
    // the second entry.
    if (!component.started) {
        starting.emplace_back(&component);
        return;
    }
    const auto join = [&component](std::vector<Component*>& list, int& slot) {
        // A slot of -1 means that the component is not in the list, so joining twice has no
        // effect.
        if (slot >= 0) return;
        slot = static_cast<int>(list.size());
        list.push_back(&component);
    };
    if (component.updates) join(updating, component.update_slot);
    if (component.late_updates) join(late_updating, component.late_slot);
}

void SceneState::RunStarts() {
    while (!starting.empty()) {
        // The queue is taken out whole, because OnStart may create components that queue up
        // themselves. The outer loop goes on until no new ones appear.
        for (Component* component : std::exchange(starting, {})) {
            if (!component || component->started || !component->running) continue;
            component->started = true;
            component->OnStart();
            Schedule(*component);
        }
    }
}

// A component leaves the list only when its turn finds it idle, so being switched off and on again between
// two turns costs it neither its place nor a step. Those who join meanwhile begin in the next frame.
void SceneState::Run(std::vector<Component*>& list, int Component::*slot, bool Component::*wanted,
                     void (Component::*step)()) {
    // Compacts the list while stepping through it. With A B C, where B is idle and A's step adds
    // D, A and C are stepped, D is only kept, and the list ends as A C D with slots 0, 1 and 2.
    // `kept` never passes `i`, so no unread entry is overwritten.
    const std::size_t due = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = std::exchange(list[i], nullptr);
        if (!component) continue;
        if (!component->running || !(component->*wanted)) {
            component->*slot = -1;
            continue;
        }
        // The slot is updated before the step runs, so that it already names the new place. A held
        // component keeps its place and only misses the step.
        component->*slot = static_cast<int>(kept);
        list[kept++] = component;
        if (i < due && !Get().IsHeld(*component)) (component->*step)();
    }
    list.resize(kept);
}

bool SceneState::IsHeld(const SceneObject& object) const {
    if (!held_for) return false;
    for (const SceneObject* line = &object; line; line = line->Parent()) {
        if (line == held_for.Get()) return false;
    }
    return true;
}

void SceneState::PostponeHeld(float seconds) {
    for (Sentence& sentence : sentences) {
        if (sentence.object && IsHeld(*sentence.object)) sentence.moment += seconds;
    }
}

void SceneState::DestroyAfter(SceneObject& object, float delay) {
    if (delay > 0) {
        // Counted from now: a delay of 3 at time 10 falls due at 13. Several delays for one object
        // stand side by side, and the earliest decides.
        sentences.push_back({&object, Time::Now() + delay});
    } else if (!std::exchange(object.doomed, true)) {
        doomed.emplace_back(&object);
    }
}

void SceneState::DestroyDue() {
    std::erase_if(sentences, [this](const Sentence& sentence) {
        const bool due = sentence.object && Time::HasReached(sentence.moment);
        // With a delay of 0 this adds to `doomed` and not to `sentences`, which is being filtered
        // here.
        if (due) DestroyAfter(*sentence.object, 0);
        return due || !sentence.object;
    });
    // An OnDestroy may doom further objects, so this repeats until none are left.
    while (!doomed.empty()) {
        std::vector<SceneObject*> outermost;
        for (SceneObject* object : std::exchange(doomed, {})) {
            // An object below another doomed one goes with its ancestor; listing both would tear
            // it down twice.
            if (object && !(object->parent && object->parent->IsBeingDestroyed()))
                outermost.push_back(object);
        }
        Destroy(outermost);
    }
}

void SceneState::DestroyRoots(bool kept_too) {
    // Whatever the last steps of these objects create belongs to the old scene as well.
    const auto goes = [kept_too](const auto& root) { return kept_too || !root->kept; };
    while (std::ranges::any_of(roots, goes)) {
        // DestroyAfter only marks the roots here, so the list does not change under the loop.
        for (const auto& root : roots) {
            if (goes(root)) DestroyAfter(*root, 0);
        }
        DestroyDue();
    }
}

void SceneState::Destroy(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> retired;
    // The whole batch is out of the scene before the first callback, so OnDestroy can neither
    // reparent these objects nor wake them. Components are disabled before any OnDestroy, and
    // those never created get none.
    for (SceneObject* object : objects) Retire(*object, retired);
    for (Component* component : retired) component->RefreshRunning();
    for (Component* component : retired) {
        if (!component->created) continue;
        component->OnDestroy();
        UpdateLists(*component, Membership::Moment::Creation, &Membership::leave);
    }
    for (SceneObject* object : objects) Forget(*object);
    RoutineRunner::Sweep();  // while a routine's locals can still reach its owner
    for (SceneObject* object : objects) {
        auto& siblings = object->Siblings();
        const auto place = siblings.begin() + object->SiblingIndex();
        // The object is freed at the end of the pass, after its entry has left the list, so its
        // destructor does not run in the middle of the erase. The index is looked up afresh for
        // each object because earlier erasures shift it.
        const std::unique_ptr<SceneObject> last_hold = std::move(*place);
        siblings.erase(place);
    }
}

void SceneState::Retire(SceneObject& object, std::vector<Component*>& retired) {
    object.in_scene = false;
    object.active = false;
    for (const auto& component : object.components) retired.push_back(component.get());
    for (const auto& child : object.children) Retire(*child, retired);
}

void SceneState::Forget(SceneObject& object) {
    object.CutLifeline();
    for (const auto& component : object.components) {
        component->CutLifeline();
        UpdateLists(*component, Membership::Moment::Entry, &Membership::leave);
        // The entry is blanked, not erased, so that the slots of the others stay right: A B C
        // without B becomes A, null, C, and C keeps slot 2 until Run closes the gap.
        if (component->update_slot >= 0) updating[component->update_slot] = nullptr;
        if (component->late_slot >= 0) late_updating[component->late_slot] = nullptr;
    }
    for (const auto& child : object.children) Forget(*child);
}

}  // namespace Marrowvale
