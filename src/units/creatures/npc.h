#pragma once

#include "core/data/unit_data.h"
#include "units/population.h"
#include "world/objects/mv_object.h"

namespace Marrowvale {

class Character;
class CraftGroupData;
class UniqueID;
struct SaveNPCData;

/// Someone who walks the map but belongs neither to the colony nor to the army: a visitor.
class NPC : public MVObject, public Population<NPC> {
public:
    using Population<NPC>::Get;
    using Population<NPC>::GetAll;
    using Population<NPC>::GetAllGroup;

    // Each gives null for a definition with nothing to build.
    static NPC* Create(NPCData* data, Vector3 pos);
    static NPC* Create(NPCData* data, Vector3 pos, Quaternion rot);
    static NPC* Create(CraftGroupData* group, Vector3 pos, Quaternion rot);
    static NPC* Spawn(const std::string& uid, const SaveNPCData& record);

    void Describe(Fields& fields) override;

    MVData* GetData() const override { return data; }
    const std::string& UID() const;
    /// Made when there is none.
    SaveNPCData& SData() const;
    Character* GetCharacter() const { return character; }

    NPCData* data = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AfterLoad() override;

    Ref<Character> character;
    Ref<UniqueID> uid;
    float update_timer = 0;
};

}  // namespace Marrowvale
