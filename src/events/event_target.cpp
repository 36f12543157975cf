/*
 * Turns a stored description of a target into live scene objects or a position. The type decides
 * which of the other fields are read: GetTarget gives one object, GetTargetPos a point in a region
 * or the place of that object, and GetTargetList serves the one type that stands for several.
 * Nothing is cached, so an answer follows the scene and the event manager as they are at the time
 * of the call.
 */
#include "events/event_target.h"

#include "core/data/group_data.h"
#include "events/event_manager.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "world/areas/region.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

SceneObject* ObjectOf(const Component* component) {
    return component ? &component->Object() : nullptr;
}

}  // namespace

void EventTarget::Describe(Fields& fields) {
    fields("type", type);
    fields("target_id", target_id);
    fields("target_bool", target_bool);
    fields("target_percent", target_percent);
    fields("target_object", target_object);
    fields("target_group", target_group);
}

SceneObject* EventTarget::GetTarget() const {
    const EventManager* manager = EventManager::Get();
    switch (type) {
        case TargetType::SceneObject: return target_object;
        case TargetType::Region: return ObjectOf(Region::Get(target_id));
        case TargetType::RandomInGroup:
            // Drawn again at each call, HasTarget included, so two calls may give different
            // objects. Keep the pointer when one object is meant.
            return target_group ? ObjectOf(Selectable::GetRandom(target_group)) : nullptr;
        case TargetType::LastCreated: return manager ? manager->GetLastCreated() : nullptr;
        case TargetType::EventTriggerer: return manager ? manager->GetEventTriggerer() : nullptr;
        case TargetType::CustomTarget: return manager ? manager->GetCustomTarget(target_id) : nullptr;
        case TargetType::None:
        case TargetType::PercentageInGroup: break;
    }
    return nullptr;
}

Vector3 EventTarget::GetTargetPos(bool at_ground) const {
    if (const Region* region = type == TargetType::Region ? Region::Get(target_id) : nullptr)
        return region->PickRandomPosition(at_ground);
    const SceneObject* target = GetTarget();
    return target ? target->Position() : Vector3{};
}

std::vector<SceneObject*> EventTarget::GetTargetList() const {
    if (type != TargetType::PercentageInGroup || !target_group || target_percent > 1) return {};
    std::vector<Selectable*> members = Selectable::GetAllGroup(target_group);
    Random::Shared().Shuffle(members);

    // With 0.25 of 10 members this is 2.5, and the loop ends with 3 chosen. The guard against
    // shares above 1 keeps its index inside the list.
    const float wanted = target_percent * static_cast<float>(members.size());
    std::vector<SceneObject*> chosen;
    while (static_cast<float>(chosen.size()) < wanted) chosen.push_back(ObjectOf(members[chosen.size()]));
    return chosen;
}

}  // namespace Marrowvale
