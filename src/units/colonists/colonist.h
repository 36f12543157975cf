#pragma once

#include "core/data/unit_data.h"
#include "units/colonists/worker.h"
#include "units/jobs/work_basic.h"

namespace Marrowvale {

class ColonistAttribute;
class CraftGroupData;
class SaveData;

/// A member of the colony: takes the player's orders and the colony's jobs, and grows up if it is a child.
class Colonist : public Worker<Colonist, WorkBasic> {
public:
    /// How many the job book has on `target`.
    static int CountWorkingOn(const Interactable* target);
    /// Adds to the happiness of every colonist.
    static void CheerAll(float happiness);

    // Each gives null for a definition with nothing to build. Without a look, one is drawn.
    static Colonist* Create(ColonistData* data, Vector3 pos);
    static Colonist* Create(ColonistData* data, Vector3 pos, Quaternion rot);
    static Colonist* Create(CraftGroupData* group, Vector3 pos, Quaternion rot);
    static Colonist* Create(ColonistData* data, ColonistSkinData* skin, Vector3 pos, Quaternion rot);
    static Colonist* Spawn(const std::string& uid, const SaveColonistData& record);

    void Describe(Fields& fields) override;
    /// Takes up the job, action or walk that `save` has recorded for it.
    void ResumeActions(SaveData& save);

    MVData* GetData() const override { return data; }
    const UnitData* GetUnitData() const override { return data; }
    SaveColonistData& SData() const override;
    ColonistAttribute* GetAttributes() const { return attributes; }

    ColonistData* data = nullptr;
    ColonistSkinData* skin = nullptr;

private:
    friend Worker;

    /// Without a `skin`, it keeps the one that its template names.
    static Colonist* Build(ColonistData& data, ColonistSkinData* skin, const std::string& uid, Vector3 pos,
                           Quaternion rot);

    void OnCreate() override;
    void OnDestroy() override;
    void AfterLoad() override;
    Vector3 GetFormationPos(Vector3 pos) const override;

    void RemoveRecord() const override;
    void ResumeWork(const std::string& work_id) override;
    void RepairBag();

    Ref<ColonistAttribute> attributes;
};

}  // namespace Marrowvale
