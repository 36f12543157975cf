#pragma once

#include <vector>

#include "platform/scene/registered.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

class CraftData;

/// The list of all the people of one class, who are looked up by their definition, `data`.
template <class Self>
class Population : public Registered<Self> {
public:
    /// The first of that kind, or null.
    static Self* Get(const CraftData* kind) {
        return FindFirst(Registered<Self>::GetAll(), [kind](const Self& one) { return one.data == kind; });
    }

    /// Those whose definition or object belongs to the group.
    static std::vector<Self*> GetAllGroup(const GroupData* group) {
        std::vector<Self*> members = Registered<Self>::GetAll().Copy();
        std::erase_if(members, [group](const Self* one) {
            return !(one->data && one->data->HasGroup(group)) && !one->GetSelectable()->HasGroup(group);
        });
        return members;
    }
};

}  // namespace Marrowvale
