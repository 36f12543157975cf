#pragma once

#include "army/soldiers/soldier.h"
#include "units/colonists/job_book.h"

namespace Marrowvale {

extern template class JobBook<Soldier>;

/// The colony's army office: it gives the soldiers their jobs around the barracks, counts them by type, pays
/// them each midnight, and sees them off and back in when the army goes on an expedition.
class SoldierManager : public JobBook<Soldier>, public Singleton<SoldierManager> {
public:
    /// The item under which all soldiers are counted together.
    static constexpr std::string_view kTotalId = "soldier";

    /// The barracks, or the origin in a colony that has none.
    static std::vector<Vector3> GetBasePositions();
    /// Where one who comes home appears.
    static Vector3 GetSpawnPos();
    static Quaternion GetSpawnRot();

    void RegisterSoldier(Soldier* soldier);
    /// He leaves the counts, and the army roster too unless he has marched out.
    void UnregisterSoldier(Soldier* soldier);
    void AssignSoldier(Soldier* soldier, Interactable* target) { Assign(soldier, target); }
    void UnassignSoldier(const Soldier* soldier) { Unassign(soldier); }
    Soldier* FindBestSoldier(Work* work, Interactable* target) const { return FindBestWorker(work, target); }

    /// The total first, then each type as it first appeared; empty without soldiers.
    const std::vector<ItemSet>& GetDifferentSoldierNum() const { return different_soldier_number; }
    /// Brings the total up to date, or enters it under its item out of `soldier_item_datas`.
    void InitialSoldierSum(const std::vector<ItemData*>& soldier_item_datas);
    void AddDifferentSoldierNum(const Soldier* soldier);
    void RemoveDifferentSoldierNum(const Soldier* soldier);

    /// A day's wages.
    int AllSoldierCost() const;
    /// Pays the wages and a day's rations as far as the colony's stock goes; nothing at all without wages.
    void PaySoldierCost(int cost);

    void DestroyAllSoldier();
    void CreateAllSoldier(ItemData* soldier_item, int soldier_num);

private:
    void OnStart() override;
    std::vector<Vector3> GetRallyPoints() const override { return GetBasePositions(); }

    int CountMembers() const;

    std::vector<ItemSet> different_soldier_number;
};

}  // namespace Marrowvale
