/*
 * Runs a unit from frame to frame and joins its optional components, such as animation, equipment
 * and inventory, to the actions it performs. OnUpdate records the position, updates the action,
 * moves the unit, checks for arrival and, if the unit is then idle, takes the next order.
 * Components are looked up once in OnCreate, and the calls that merely pass on to one do nothing
 * when it is missing. New units come from Create and saved ones from Spawn, both by way of Build,
 * and Die takes a unit out of the save.
 */
#include "units/character/character.h"

#include "army/soldiers/soldier.h"
#include "core/data/random_group.h"
#include "core/data/unit_data.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/actions/action_sleep.h"
#include "units/character/character_anim.h"
#include "units/character/character_attack.h"
#include "units/character/character_equip.h"
#include "units/character/character_pathfind.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"

namespace Marrowvale {

namespace {

constexpr float kSlowStep = 0.5f;  // seconds
constexpr float kCorpseTime = 1;

// The catalogues are tried in order, so an id found in more than one means the colonist first,
// then the soldier. Null when none knows it.
Template* TemplateOfKind(const std::string& id) {
    if (const ColonistData* colonist = ColonistData::Get(id)) return colonist->object_template;
    if (const SoldierData* soldier = SoldierData::Get(id)) return soldier->object_template;
    const SpawnData* spawn = SpawnData::Get(id);
    return spawn ? spawn->object_template : nullptr;
}

// Place, rotation and kind are all read from the record, so it must be filled before this call.
Character* Build(Template& source, const std::string& uid, const SaveCharacterData& record) {
    const auto name_its_kind = [&record](SceneObject& object) {
        if (auto* spawnable = object.GetComponent<Spawnable>()) spawnable->data = SpawnData::Get(record.id);
    };
    return InstantiateWithUID(source, uid, record.pos, record.rot, name_its_kind).GetComponent<Character>();
}

}  // namespace

Character* Character::Get(std::string_view uid) {
    return FindFirst(GetAll(), [uid](const Character& unit) { return unit.UID() == uid; });
}

Character* Character::GetNearest(Vector3 pos, float range, const Character* avoid) {
    return FindNearest(GetAll(), pos, range, [avoid](const Character& unit) { return &unit != avoid; });
}

std::vector<Character*> Character::GetAllTargeting(const Interactable* select) {
    std::vector<Character*> units = GetAll().Copy();
    std::erase_if(units, [select](const Character* unit) { return unit->GetTarget() != select; });
    return units;
}

// Null counts the units that have no target. A real target keeps its own list of users, which
// saves a walk over all units.
int Character::CountTargetingTarget(const Interactable* target) {
    return static_cast<int>(target ? target->GetUsers().size() : GetAllTargeting(nullptr).size());
}

Character* Character::Create(SpawnData* data, Vector3 pos, Quaternion rot) {
    // A group stands for one of its members, drawn at random. The call repeats until the draw is
    // no group, so groups may be nested.
    if (auto* group = dynamic_cast<SpawnGroupData*>(data)) return Create(group->GetRandomData(), pos, rot);
    // Refused before the record is made, so that a failed call leaves none in the save.
    if (!data || !data->object_template) return nullptr;

    const std::string uid = UniqueID::GenerateUniqueID();
    SaveCharacterData& record = SaveData::Get()->GetCharacter(uid);
    record = {.id = data->id, .scene = SceneNav::GetCurrentScene(), .pos = pos, .rot = rot, .spawned = true};
    return Build(*data->object_template, uid, record);
}

// Null for a record that belongs to another scene, as well as for an unknown kind.
Character* Character::Spawn(const std::string& uid, const SaveCharacterData& record) {
    Template* source = TemplateOfKind(record.id);
    return source && IsCurrentScene(record.scene) ? Build(*source, uid, record) : nullptr;
}

void Character::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("move_speed", move_speed);
    fields("rotate_speed", rotate_speed);
    fields("front_detect_dist", front_detect_dist);
    fields("ground_detect_dist", ground_detect_dist);
    fields("ground_layer", ground_layer);
}

void Character::OnCreate() {
    select = GetComponent<Selectable>();
    destruct = GetComponent<Destructible>();
    uid = GetComponent<UniqueID>();
    colonist = GetComponent<Colonist>();
    inventory = GetComponent<Inventory>();
    attack = GetComponent<CharacterAttack>();
    equip = GetComponent<CharacterEquip>();
    pathfind = GetComponent<CharacterPathfind>();
    anim = Object().GetComponentInChildren<CharacterAnim>();

    // The unit is its own destination at first, so that SlowUpdate has no other place to send it.
    move_target = Position();
    facing = Object().Forward();
    if (destruct) destruct->onDeath.Connect(this, &Character::Die);
    if (anim) anim->onTrigger.Connect(this, &Character::RunActionTrigger);
}

void Character::OnDestroy() {
    // Otherwise the target would go on counting a unit that is gone, since CountTargetingTarget
    // reads its users.
    if (claimed) claimed->RemoveUser(*this);
}

void Character::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused()) return;
    // The dead turn back before the record is written, since Die has removed it from the save.
    if (is_dead) {
        pace = game.speed_multiplier;  // for its fall
        return;
    }

    if (!UID().empty()) {
        SaveCharacterData& record = SData();
        record.pos = Position();
        record.rot = Object().Rotation();
    }

    const float seconds = Time::Delta();
    // A multiplier below 0 counts as 0, so a heavy slowdown can't make the pace negative. At a
    // game speed of 2 and a multiplier of 1.5, the pace is 3.
    pace = game.speed_multiplier * std::max(GetBonusMult(BonusType::MoveSpeed), 0.0f);
    UpdateAction();
    MoveAndTurn(seconds);
    CheckArrival();
    if (!bonus_effects.empty()) CountDownBonuses(game.GetFrameHours());
    // Comes after the action and the arrival, so a unit that has just become idle takes its next
    // order in the same frame.
    if (IsIdle()) ExecuteNextOrder();

    update_timer += seconds;
    // With frames of 0.2 seconds, this is reached on the third, at 0.6.
    if (update_timer > kSlowStep) {
        update_timer = 0;
        SlowUpdate();
    }
}

// Targets may have moved since the last step, so their positions are refreshed before the path is
// updated to move_target.
void Character::SlowUpdate() {
    if (move_action_target) {
        move_target = move_action_target->GetInteractPosition(ground_layer, action_target_pos);
    }
    if (current_action && action_target) {
        last_target_pos = action_target->GetInteractPosition(ground_layer, action_target_pos);
    }
    if (pathfind) pathfind->UpdateMoveTo(move_target);
    // The bonus may be a fraction but cargo is whole: 2.6 becomes 3.
    if (inventory) inventory->SetCargoBonus(RoundToInt(GetBonusValue(BonusType::InventorySize)));
}

Soldier* Character::GetSoldier() const {
    return GetComponent<Soldier>();
}

// Die does the bookkeeping and Selectable then removes the object. A death reported by
// Destructible enters at Die instead, and the check in both lets a unit die only once.
void Character::Kill() {
    if (is_dead) return;
    Die();
    if (select) select->Kill(kCorpseTime, false);
}

void Character::Die() {
    if (is_dead) return;
    CancelOrders();
    // An action may give orders as it stops, and the dead must hold no slot.
    action_queue.clear();
    StopMove();
    is_dead = true;

    SaveData::Get()->RemoveCharacter(UID());
    SaveData::Get()->RemoveObject(UID());
    onDeath.Emit();
}

void Character::PlayAnim(std::string_view anim_id) {
    if (anim) anim->PlayAnim(anim_id);
}

void Character::Animate(std::string_view anim_id, bool active) {
    if (anim) anim->Animate(anim_id, active);
}

void Character::StopAnimate() {
    if (anim) anim->StopAnimate();
}

void Character::ShowTool(GroupData* tool) {
    if (equip) equip->ShowTool(tool);
}

void Character::HideTool(GroupData* tool) {
    if (equip) equip->HideTool(tool);
}

void Character::HideTools() {
    if (equip) equip->HideTools();
}

// Keeps one effect for each type. A new one replaces both numbers if either is greater: 0.2 for 5
// hours takes the place of 0.5 for 2 hours, while 0.2 for 1 hour changes nothing.
void Character::SetTempBonusEffect(BonusType type, float value, float duration) {
    const auto effect = std::ranges::find(bonus_effects, type, &BonusEffectData::type);
    if (effect == bonus_effects.end()) {
        bonus_effects.push_back({type, value, duration});
    } else if (value > effect->value || duration > effect->duration) {
        *effect = {type, value, duration};
    }
}

void Character::RemoveTempBonusEffect(BonusType type) {
    std::erase_if(bonus_effects, [type](const BonusEffectData& effect) { return effect.type == type; });
}

float Character::GetTempBonusEffectValue(BonusType type) const {
    const auto effect = std::ranges::find(bonus_effects, type, &BonusEffectData::type);
    return effect == bonus_effects.end() ? 0 : effect->value;
}

float Character::GetTempBonusEffectDuration(BonusType type) const {
    const auto effect = std::ranges::find(bonus_effects, type, &BonusEffectData::type);
    return effect == bonus_effects.end() ? 0 : effect->duration;
}

void Character::CountDownBonuses(float hours) {
    // Removing first lets even the shortest effect last through one whole frame.
    std::erase_if(bonus_effects, [](const BonusEffectData& effect) { return effect.duration <= 0; });
    // With 0.1 hours left and frames of 0.06, the effect falls to 0.04, then to -0.02, and goes on
    // the third call.
    for (BonusEffectData& effect : bonus_effects) effect.duration -= hours;
}

float Character::GetBonusValue(BonusType type, const Interactable* target, const CraftData* itarget) const {
    float sum = GetTempBonusEffectValue(type);
    if (equip) sum += equip->GetEquipBonus(type, target, itarget);
    if (const Colonist* person = colonist) {
        sum += person->GetTechBonus(type, target, itarget) + person->GetClassBonus(type, target, itarget) +
               person->GetLevelBonus(type, target, itarget);
    }
    return sum;
}

bool Character::IsAttackMode() const {
    // An attack still to come counts as well, so a unit can be in attack mode before its strike
    // begins.
    return (next_action && next_action->IsAttack()) || (current_action && current_action->IsAttack());
}

bool Character::IsFighting() const {
    return attack && attack->IsFighting();
}

bool Character::IsAttackTargetInRange() const {
    return attack && IsAttackMode() && attack->IsAttackTargetInRange(move_action_target);
}

bool Character::IsSleeping() const {
    return current_action && current_action->IsSleep() && current_action == ActionBasic::Get<ActionSleep>();
}

bool Character::IsCustomAnim() const {
    return anim && anim->IsCustomAnim();
}

const std::string& Character::UID() const {
    return UniqueID::Of(uid);
}

SaveCharacterData& Character::SData() const {
    return SaveData::Get()->GetCharacter(UID(), record_hint);
}

}  // namespace Marrowvale
