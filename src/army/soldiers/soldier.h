#pragma once

#include "army/soldiers/soldier_work.h"
#include "core/data/unit_data.h"
#include "units/colonists/worker.h"

namespace Marrowvale {

class CraftGroupData;
class SoldierAttribute;

/// A soldier in the colony: takes the player's orders, and goes for raiders unasked. On an expedition he is
/// only a number in the army roster, and whoever comes home is made anew.
class Soldier : public Worker<Soldier, SoldierWorkBasic> {
public:
    /// How many the job book has on `target`.
    static int CountWorkingOn(const Interactable* target);

    /// The one overload that also adds him to the army roster; the callers of the others see to that.
    static Soldier* Create(SoldierData* data, Vector3 pos);
    // Each gives null for a definition with nothing to build. Without a look, one is drawn.
    static Soldier* Create(SoldierData* data, Vector3 pos, Quaternion rot);
    static Soldier* Create(ItemData* item, Vector3 pos, Quaternion rot);
    static Soldier* Create(CraftGroupData* group, Vector3 pos, Quaternion rot);
    static Soldier* Create(SoldierData* data, SoldierSkinData* skin, Vector3 pos, Quaternion rot);
    /// One who has fallen or marched out is not brought back, and his records go.
    static Soldier* Spawn(const std::string& uid, const SaveSoldierData& record);

    /// How far to the side of the line of march the soldier in `column` of `columns` stands.
    static float GetColumnOffset(int column, int columns);

    void Describe(Fields& fields) override;

    /// Marches out with the army: he gives up his health, and leaves the scene on his next unpaused frame.
    void DestroySodlier();
    /// Takes that back, in the same frame.
    void Recall();
    /// Sends him home for good: he leaves the scene, the army roster and the saved game, without a fight.
    void Dismiss();
    bool HasMarchedOut() const { return health_at_muster.has_value(); }

    MVData* GetData() const override { return data; }
    const UnitData* GetUnitData() const override { return data; }
    /// The item that he is counted as; null for a kind that has none.
    ItemData* GetUnitItem() const;
    SaveSoldierData& SData() const override;
    SoldierAttribute* GetAttributes() const { return attributes; }

    SoldierData* data = nullptr;
    SoldierSkinData* skin = nullptr;

private:
    friend Worker;

    static Soldier* Build(SoldierData& data, SoldierSkinData* skin, const std::string& uid, Vector3 pos,
                          Quaternion rot);

    void OnCreate() override;
    void OnDestroy() override;
    void AfterLoad() override;
    Vector3 GetFormationPos(Vector3 pos) const override;

    void RemoveRecord() const override;

    Ref<SoldierAttribute> attributes;
    std::optional<float> health_at_muster;
    bool dismissed = false;
};

}  // namespace Marrowvale
