/*
 * Reads a group's members, refuses a group that can reach itself through other groups, and draws a
 * member outside a list of exclusions. Describe notes where the values were written, so that
 * OnLoad can point there in its error.
 */
#include "core/data/random_group.h"

#include "platform/math/random.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

template <class Member>
void RandomGroup<Member>::Describe(Fields& fields) {
    Member::Describe(fields);
    if (const Node* written = fields.Take("values")) {
        fields.Read(*written, values);
        written_at = written->Where();
    }
}

template <class Member>
void RandomGroup<Member>::OnLoad() {
    std::vector<const RandomGroup*> reached{this};
    // Goes by index because `reached` grows inside the loop, and a reallocation would invalidate
    // iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Member* member : reached[i]->values) {
            const auto* group = dynamic_cast<const RandomGroup*>(member);
            if (group == this)
                throw ContentError(written_at + ": values: expected a group that does not contain itself");
            // Queues a group once, so the walk ends even if other groups form a ring.
            if (group && std::ranges::count(reached, group) == 0) reached.push_back(group);
        }
    }
}

template <class Member>
Member* RandomGroup<Member>::GetRandomUniqueData(const std::vector<Member*>& existing) const {
    std::vector<Member*> left = values;
    std::erase_if(left, [&](Member* member) { return std::ranges::count(existing, member) > 0; });
    return Random::Shared().Pick(left);
}

template class RandomGroup<CraftData>;
template class RandomGroup<SpawnData>;

}  // namespace Marrowvale
