#pragma once

#include <memory>

#include "core/data/construction_data.h"
#include "core/save/save_map.h"
#include "platform/base/signal.h"
#include "world/objects/mv_object.h"

namespace Marrowvale {

class AudioClip;
class BonusAura;
class Buildable;
class Destructible;
class Interactable;
class UniqueID;
class Workable;
struct SaveConstructionData;

/// Every building of the colony, on its way from a placement ghost through a paid site to the finished thing.
/// Its state lives in its saved record; one that the scene was written with counts as finished.
class Construction : public MVObject, public Registered<Construction> {
public:
    using Registered<Construction>::GetAll;

    // Each of these gives null for a definition without a template.
    /// A ghost under the pointer.
    static Construction* CreateBuildMode(ConstructionData* data);
    /// A finished building, turned as its template is unless `rot` is given.
    static Construction* Create(ConstructionData* data, Vector3 pos, Quaternion rot);
    static Construction* Create(ConstructionData* data, Vector3 pos);
    /// A site, placed as if the player had just let go of its ghost there.
    static Construction* Place(ConstructionData* data, Vector3 pos, Quaternion rot);
    static Construction* Spawn(const std::string& uid, const SaveConstructionData& record);

    /// The finished buildings of that kind, or of one that stands in for it.
    static int CountConstructions(const ConstructionData* data);
    static int CountConstructions(const GroupData* group);
    /// What a build limit weighs: the finished buildings of that kind, or of one that stands in for it, and
    /// their sites, paid or not. A ghost in hand is not yet among them.
    static int CountPlaced(const ConstructionData* data);
    /// The kind has a build limit, and that many are placed.
    static bool IsAtLimit(const ConstructionData& kind) {
        return kind.build_limit > 0 && CountPlaced(&kind) >= kind.build_limit;
    }
    /// The nearest site that could be worked on, and that nobody works on.
    static Construction* GetNearestUnassigned(Vector3 pos, float range);

    Construction();
    ~Construction() override;

    void Describe(Fields& fields) override;
    ConstructionData* GetData() const override { return data; }
    void Kill() override;

    /// Turns it into a ghost.
    void StartBuild();
    /// A ghost of the same building, on the same spot.
    Construction* CreateCopy() const;
    /// Turns it into a fresh site, which is paid for if the stock allows.
    void StartConstruct();
    void PayBuildCost();
    /// In game hours. An unpaid site makes no progress.
    void AddProgress(float value);
    void FinishProgress();
    /// Replaces it with a site of `upgrade`, provided that the stock can pay for one.
    void Upgrade(ConstructionData* upgrade);
    /// Removes a site, refunds it, and brings back the building that it replaced.
    void CancelConstruct();

    void UpdateBuildingMesh();
    /// Shows that stage alone; the finished look for an index that is no stage.
    void ShowBuildingMesh(int index);

    bool HasPaidCost() const;
    bool CanPayBuildCost() const;
    bool IsCompleted() const;
    bool IsBuildMode() const;
    bool IsConstructing() const { return !IsBuildMode() && !IsCompleted(); }
    bool IsUnassigned() const;
    /// A site or a finished building that is still in the save: neither a ghost nor on its way out.
    bool IsPlaced() const { return !IsBuildMode() && !last_record; }
    float GetProgress() const;
    float GetProgressDuration() const { return data ? data->craft_duration : 0; }

    SaveConstructionData& SData() const;
    const std::string& UID() const;
    Interactable* GetInteractable() const { return interact; }
    Buildable* GetBuildable() const { return buildable; }
    // Either may be missing.
    Destructible* GetDestructible() const { return destruct; }
    BonusAura* GetBonus() const { return bonus; }

    ConstructionData* data = nullptr;
    Ref<SceneObject> built_mesh;
    std::vector<Ref<SceneObject>> building_mesh;  // the stages, first to last
    AudioClip* built_audio = nullptr;
    Template* built_fx = nullptr;
    Signal<ConstructionData*> OnConstructionComplete;

    // For the upgrade windows: a finished building with upgrades was selected alone; any was unselected.
    static inline Signal<Construction*> onShowUpgrades;
    static inline Signal<> onHideUpgrades;

private:
    void OnCreate() override;

    /// For reading: it adds nothing to the save.
    const SaveConstructionData& Record() const;

    void OnPlaced();
    void OnDeath();
    void OnSelect();
    void OnUnselect() { onHideUpgrades.Emit(); }

    Ref<Interactable> interact;
    Ref<Buildable> buildable;
    Ref<Workable> workable;
    Ref<Destructible> destruct;
    Ref<BonusAura> bonus;
    Ref<UniqueID> uid;
    LookupHint hint;
    // Answers for a building that has left the save but still stands, which a fresh record would call
    // finished.
    std::unique_ptr<SaveConstructionData> last_record;
};

/// True also for an object that is no building at all.
inline bool IsStanding(const Construction* construction) {
    return !construction || construction->IsCompleted();
}

}  // namespace Marrowvale
