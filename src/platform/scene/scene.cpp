/*
 * Forwards every scene operation to the one SceneState and fixes the order in which its steps are
 * called. New objects pass through Place, which adopts a built tree, poses it, prepares it and
 * only then wakes it. Load merely records a request, which EndFrame carries out through SwitchTo
 * once routines have run and due objects are gone. Update, LateUpdate and EndFrame must be called
 * in that order each frame, since each relies on the queues that the earlier one left.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/resource/object_builder.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_state.h"
#include "platform/scene/time.h"

namespace Marrowvale::Scene {

namespace {

SceneObject& Place(std::unique_ptr<SceneObject> built, const Placement& placement,
                   const std::optional<Transform>& pose = {}) {
    // The pose is given in world space, so the object needs its parent before SetPose can turn it
    // into a local transform. Waking comes last because it runs OnCreate, which may already read
    // what `prepare` set.
    SceneObject& object = SceneState::Get().Adopt(std::move(built), placement.parent);
    if (pose) object.SetPose(pose->position, pose->rotation);
    if (placement.prepare) placement.prepare(object);
    SceneState::Wake({&object});
    return object;
}

template <class Accept>
SceneObject* FindActive(const std::vector<SceneObject*>& objects, const Accept& accept) {
    for (SceneObject* object : objects) {
        // An inactive object hides its whole branch. The search is depth first, so a match deep
        // under the first root wins over a later root.
        if (!object->IsActive()) continue;
        if (SceneObject* found = accept(*object) ? object : FindActive(object->Children(), accept))
            return found;
    }
    return nullptr;
}

/// The first steps run at once, so that no frame shows a scene that has not set itself up.
void SwitchTo(const SceneState::Change& change) {
    SceneState& state = SceneState::Get();
    // Built while the old scene still stands, but not adopted until `between` has run. Name()
    // still gives the old name inside `between`.
    std::vector<std::unique_ptr<SceneObject>> built =
        ObjectBuilder::BuildChildren(TemplateOf(change.name).Blueprint());
    state.DestroyRoots(false);
    if (change.between) change.between();
    state.name = change.name;
    // Every root is adopted before one is woken, so an OnCreate can already find objects under the
    // other roots.
    std::vector<SceneObject*> roots;
    roots.reserve(built.size());
    for (auto& root : built) roots.push_back(&state.Adopt(std::move(root), nullptr));
    SceneState::Wake(roots);
    state.RunStarts();
    state.DestroyDue();
}

}  // namespace

SceneObject& Create(std::string name, SceneObject* parent) {
    return Place(SceneState::MakeObject(std::move(name)), {parent});
}

SceneObject& Instantiate(Template& source, const Placement& placement) {
    return Place(ObjectBuilder::Build(source.Blueprint()), placement);
}

SceneObject& Instantiate(Template& source, Vector3 position, Quaternion rotation,
                         const Placement& placement) {
    return Place(ObjectBuilder::Build(source.Blueprint()), placement, Transform{position, rotation});
}

SceneObject& Duplicate(const SceneObject& model, SceneObject& parent) {
    return Place(ObjectBuilder::Rebuild(model, parent), {&parent});
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : SceneState::Get().roots) roots.push_back(root.get());
    return roots;
}

SceneObject* FindTagged(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.tag == tag; });
}

SceneObject* FindNamed(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.name == name; });
}

const std::string& Name() {
    return SceneState::Get().name;
}

bool Exists(std::string_view name) {
    return std::ranges::count(Resources::List("scenes", ".yaml"), name) > 0;
}

Template& TemplateOf(std::string_view name) {
    return Template::Get("scenes/" + std::string(name));
}

bool Load(std::string_view name, std::function<void()> between) {
    if (!Exists(name)) return false;
    // A second request in the same frame replaces the first, along with its `between`.
    SceneState::Get().change = {std::string(name), std::move(between)};
    return true;
}

void Clear() {
    SceneState& state = SceneState::Get();
    state.DestroyRoots(true);
    // Resetting after the teardown also drops a pending Load, the hold and the held seconds, so
    // Now() agrees with Time::Now() again.
    state = {};
}

void Hold(SceneObject& kept) {
    SceneState::Get().held_for = &kept;
}

void Release() {
    SceneState::Get().held_for = nullptr;
}

bool IsHeld(const Component& component) {
    return SceneState::Get().IsHeld(component);
}

double Now() {
    return Time::Now() - SceneState::Get().held_seconds;
}

bool HasReached(double moment) {
    // Moves the moment onto the running clock instead of subtracting from it: with 3 seconds held,
    // moment 9 is reached when Time stands at 12.
    return Time::HasReached(moment + SceneState::Get().held_seconds);
}

void Update() {
    SceneState& state = SceneState::Get();
    // The frame that began held passes by whatever the hold stands still.
    if (state.held_for) {
        state.held_seconds += Time::Delta();
        state.PostponeHeld(Time::Delta());
        RoutineRunner::PostponeHeld(Time::Delta());
    }
    state.RunStarts();
    state.RunUpdates();
    RoutineRunner::Resume(RoutineRunner::Phase::AfterUpdates);
    // Starts what the updates and routines have just created, so that it can take part in this
    // frame's LateUpdate.
    state.RunStarts();
}

void LateUpdate() {
    SceneState::Get().RunLateUpdates();
}

void EndFrame() {
    SceneState& state = SceneState::Get();
    RoutineRunner::Resume(RoutineRunner::Phase::EndOfFrame);
    RoutineRunner::Sweep();
    state.DestroyDue();
    // The request is emptied before the switch, so a Load made by `between` or by the new scene's
    // first steps survives until the next EndFrame.
    if (const auto change = std::exchange(state.change, std::nullopt)) SwitchTo(*change);
}

}  // namespace Marrowvale::Scene
