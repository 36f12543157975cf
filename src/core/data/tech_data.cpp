/*
 * Reads a technology and decides by group membership who receives its bonus and what it applies
 * to.
 */
#include "core/data/tech_data.h"

#include "platform/resource/fields.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

template <class Member>
bool BelongsToAny(const Member& member, const std::vector<GroupData*>& groups) {
    // Sharing one group is enough. With two groups listed, a member of just the second still
    // passes.
    return groups.empty() ||
           std::ranges::any_of(groups, [&](const GroupData* group) { return member.HasGroup(group); });
}

}  // namespace

void TechData::Describe(Fields& fields) {
    CraftData::Describe(fields);
    fields("effect", effect);
    fields("value", value);
    fields("tech_receiver", tech_receiver);
    fields("tech_target", tech_target);
}

bool TechData::CanReceive(const Selectable* receiver) const {
    // The null test has to come first, since the pointer is dereferenced for the group check.
    return !receiver || BelongsToAny(*receiver, tech_receiver);
}

bool TechData::CanTarget(const Selectable* target) const {
    return target && BelongsToAny(*target, tech_target);
}

bool TechData::CanTarget(const CraftData* item) const {
    return item && BelongsToAny(*item, tech_target);
}

}  // namespace Marrowvale
