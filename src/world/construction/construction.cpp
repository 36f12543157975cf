#include "world/construction/construction.h"

#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_audio.h"
#include "core/services/the_controls.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "world/buildings/bonus_aura.h"
#include "world/construction/buildable.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"
#include "world/production/workable.h"

namespace Marrowvale {

namespace {

constexpr int kFinishedLook = -1;
constexpr float kShortestStagedWork = 0.001f;
constexpr std::string_view kLandmarkId = "civilized_landmark";
constexpr float kLandmarkHappiness = 20;

bool HasTemplate(const ConstructionData* data) {
    return data && data->object_template;
}

Construction* Build(ConstructionData& data, const std::string& uid, Vector3 pos, Quaternion rot) {
    const auto define = [&](SceneObject& object) {
        if (auto* building = object.GetComponent<Construction>()) building->data = &data;
    };
    return InstantiateWithUID(*data.object_template, uid, pos, rot, define).GetComponent<Construction>();
}

/// Under a new uid, and with no record yet.
Construction* BuildNew(ConstructionData* data, Vector3 pos, Quaternion rot) {
    return HasTemplate(data) ? Build(*data, UniqueID::GenerateUniqueID(), pos, rot) : nullptr;
}

void Locate(SaveConstructionData& record, const Construction& building) {
    record.id = building.data->id;
    record.scene = SceneNav::GetCurrentScene();
    record.pos = building.Position();
    record.rot = building.Object().Rotation();
    record.spawned = true;
}

/// The buildings that `counts` takes and whose definition, or one that it stands in for, `matches` takes.
template <class Count, class Match>
int CountWhere(Count counts, Match matches) {
    return static_cast<int>(std::ranges::count_if(Construction::GetAll(), [&](const Construction* building) {
        const ConstructionData* kind = building->data;
        return kind && (matches(kind) || std::ranges::any_of(kind->equivalents, matches)) &&
               counts(*building);
    }));
}

bool CountsFinished(const Construction& building) {
    return building.IsCompleted();
}

bool CountsPlaced(const Construction& building) {
    return building.IsPlaced();
}

}  // namespace

Construction* Construction::CreateBuildMode(ConstructionData* data) {
    const TheControls* controls = TheControls::Get();
    Construction* ghost = BuildNew(data, controls ? controls->GetMouseWorldPos() : Vector3{}, {});
    if (ghost) ghost->StartBuild();
    return ghost;
}

Construction* Construction::Create(ConstructionData* data, Vector3 pos, Quaternion rot) {
    Construction* building = BuildNew(data, pos, rot);
    if (building) Locate(building->SData(), *building);
    return building;
}

Construction* Construction::Create(ConstructionData* data, Vector3 pos) {
    return HasTemplate(data) ? Create(data, pos, data->object_template->Local().rotation) : nullptr;
}

Construction* Construction::Place(ConstructionData* data, Vector3 pos, Quaternion rot) {
    Construction* site = BuildNew(data, pos, rot);
    if (site) site->buildable->FinishBuild();
    return site;
}

Construction* Construction::Spawn(const std::string& uid, const SaveConstructionData& record) {
    ConstructionData* data = ConstructionData::Get(record.id);
    if (!HasTemplate(data) || !IsCurrentScene(record.scene)) return nullptr;
    Construction* building = Build(*data, uid, record.pos, record.rot);
    if (building) {
        building->ShowBuildingMesh(record.built ? kFinishedLook : 0);
        building->UpdateBuildingMesh();
    }
    return building;
}

int Construction::CountConstructions(const ConstructionData* data) {
    return CountWhere(CountsFinished, [data](const ConstructionData* kind) { return kind == data; });
}

int Construction::CountConstructions(const GroupData* group) {
    return CountWhere(CountsFinished,
                      [group](const ConstructionData* kind) { return kind && kind->HasGroup(group); });
}

int Construction::CountPlaced(const ConstructionData* data) {
    return CountWhere(CountsPlaced, [data](const ConstructionData* kind) { return kind == data; });
}

Construction* Construction::GetNearestUnassigned(Vector3 pos, float range) {
    // Jobs look no further than this one, so a site that waits for its materials would hold up all others.
    return FindNearest(GetAll(), pos, range, [](const Construction& site) {
        return site.IsConstructing() && site.IsUnassigned() && (site.HasPaidCost() || site.CanPayBuildCost());
    });
}

Construction::Construction() = default;
Construction::~Construction() = default;

void Construction::Describe(Fields& fields) {
    MVObject::Describe(fields);
    fields.Required("data", data);
    fields("built_mesh", built_mesh);
    fields("building_mesh", building_mesh);
    fields("built_audio", built_audio);
    fields("built_fx", built_fx);
    fields("OnConstructionComplete", OnConstructionComplete);
    if (fields.IsReading()) {
        fields.Check(GetComponent<Selectable>() && GetComponent<Interactable>() &&
                         GetComponent<Buildable>() && GetComponent<UniqueID>(),
                     "data", "a Selectable, an Interactable, a Buildable and a UniqueID on the same object");
    }
}

void Construction::OnCreate() {
    MVObject::OnCreate();
    interact = GetComponent<Interactable>();
    buildable = GetComponent<Buildable>();
    workable = GetComponent<Workable>();
    destruct = GetComponent<Destructible>();
    bonus = GetComponent<BonusAura>();
    uid = GetComponent<UniqueID>();

    if (destruct) destruct->onDeath.Connect(this, &Construction::OnDeath);
    buildable->onBuild.Connect(this, &Construction::OnPlaced);
    cselect->onSelect.Connect(this, &Construction::OnSelect);
    cselect->onUnselect.Connect(this, &Construction::OnUnselect);
}

void Construction::StartBuild() {
    SaveConstructionData& record = SData();
    record.built = record.paid = false;
    ShowBuildingMesh(kFinishedLook);
    buildable->StartBuild();
}

void Construction::OnPlaced() {
    StartConstruct();
    // Held Shift lays one after another, as long as the limit leaves room.
    if (TheControls::Get() && TheControls::Get()->IsShiftHold() && !IsAtLimit(*data)) CreateCopy();
}

Construction* Construction::CreateCopy() const {
    Construction* ghost = CreateBuildMode(data);
    if (ghost) ghost->Object().SetPose(Position(), Object().Rotation());
    return ghost;
}

void Construction::StartConstruct() {
    SaveConstructionData& record = SData();
    Locate(record, *this);
    record.built = record.paid = false;
    record.build_progress = 0;
    ShowBuildingMesh(0);
    PayBuildCost();
}

void Construction::PayBuildCost() {
    if (HasPaidCost() || !CanPayBuildCost()) return;
    Inventory::GetGlobal()->PayCraftCost(data);
    SData().paid = true;
}

void Construction::AddProgress(float value) {
    SaveConstructionData& record = SData();
    if (record.built || !record.paid || last_record) return;
    record.build_progress += value;
    UpdateBuildingMesh();
    if (record.build_progress > GetProgressDuration()) FinishProgress();
}

void Construction::FinishProgress() {
    if (IsCompleted()) return;
    SaveConstructionData& record = SData();
    record.built = record.paid = true;
    ShowBuildingMesh(kFinishedLook);
    if (workable) workable->SetWorkerAmount(1);
    if (built_fx) Scene::Instantiate(*built_fx, Position());
    TheAudio::SFX3D("build", built_audio, Position());
    if (data->id.find(kLandmarkId) != std::string::npos) Colonist::CheerAll(kLandmarkHappiness);
    OnConstructionComplete.Emit(data);
}

void Construction::Upgrade(ConstructionData* upgrade) {
    if (last_record || !HasTemplate(upgrade) || !upgrade->HasCraftCost()) return;
    OnDeath();
    cselect->Remove();
    if (Construction* site = Create(upgrade, Position(), Object().Rotation())) {
        site->StartConstruct();
        site->SData().upgraded_from = data->id;
    }
}

void Construction::CancelConstruct() {
    if (last_record || !IsConstructing()) return;
    ConstructionData* previous = ConstructionData::Get(SData().upgraded_from);
    if (Inventory* stock = Inventory::GetGlobal(); stock && SData().paid) stock->RefundCraftCost(data);
    Kill();
    Create(previous, Position(), Object().Rotation());
}

void Construction::Kill() {
    OnDeath();
    MVObject::Kill();
}

void Construction::OnDeath() {
    if (last_record) return;
    last_record = std::make_unique<SaveConstructionData>(SData());
    SaveData::Get()->RemoveBuilding(UID());
}

void Construction::OnSelect() {
    if (IsCompleted() && Selectable::GetSelectionCount() == 1 && !data->upgrades.empty())
        onShowUpgrades.Emit(this);
}

void Construction::UpdateBuildingMesh() {
    const int stages = static_cast<int>(building_mesh.size());
    if (IsCompleted() || stages == 0 || GetProgressDuration() <= kShortestStagedWork) return;
    const int stage = FloorToInt(GetProgress() * static_cast<float>(stages) / GetProgressDuration());
    ShowBuildingMesh(Clamp(stage, 0, stages - 1));
}

void Construction::ShowBuildingMesh(int index) {
    const bool is_stage = index >= 0 && index < static_cast<int>(building_mesh.size());
    const SceneObject* shown = is_stage ? building_mesh[index] : built_mesh;
    if (built_mesh) built_mesh->SetActive(built_mesh == shown);
    for (SceneObject* stage : building_mesh) {
        if (stage) stage->SetActive(stage == shown);
    }
}

bool Construction::HasPaidCost() const {
    return Record().paid || Record().built;
}

bool Construction::CanPayBuildCost() const {
    return data->HasCraftCost();
}

bool Construction::IsCompleted() const {
    return Record().built;
}

bool Construction::IsBuildMode() const {
    return buildable && buildable->IsBuilding();
}

bool Construction::IsUnassigned() const {
    return Colonist::CountWorkingOn(interact) == 0;
}

float Construction::GetProgress() const {
    return Record().build_progress;
}

const SaveConstructionData& Construction::Record() const {
    static const SaveConstructionData kFinished;
    const SaveConstructionData* record =
        last_record ? last_record.get() : SaveData::Get()->buildings.Find(UID(), hint);
    return record ? *record : kFinished;
}

SaveConstructionData& Construction::SData() const {
    return last_record ? *last_record : SaveData::Get()->GetBuilding(UID(), hint);
}

const std::string& Construction::UID() const {
    return UniqueID::Of(uid);
}

}  // namespace Marrowvale
