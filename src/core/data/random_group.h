#pragma once

#include "core/data/craft_data.h"
#include "core/data/spawn_data.h"

namespace Marrowvale {

/// A definition that stands for one of its members, drawn at random.
template <class Member>
class RandomGroup : public Member {
public:
    void Describe(Fields& fields) override;
    /// Refuses a group that contains itself, since drawing from it might never end.
    void OnLoad() override;

    /// Null when there is none.
    Member* GetRandomData() const { return GetRandomUniqueData({}); }
    Member* GetRandomUniqueData(const std::vector<Member*>& existing) const;

    std::vector<Member*> values;

private:
    std::string written_at;
};

extern template class RandomGroup<CraftData>;
extern template class RandomGroup<SpawnData>;

class CraftGroupData : public Catalogued<CraftGroupData, RandomGroup<CraftData>> {
public:
    static inline std::vector<CraftGroupData*>& glist = GetAll();
};

class SpawnGroupData : public RandomGroup<SpawnData> {};

}  // namespace Marrowvale
