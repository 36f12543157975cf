/*
 * Lets the player build a battle batch by batch. OnClickAdd reads the chosen side, troop type and
 * number, has the BattleManager spawn the soldiers, and collects their brains in aiBrains. Those
 * wait there until ReStartAIBrains puts each into its agent's default state and empties the list.
 * The setup window and the pointer lock are kept opposite: the pointer is locked while the window
 * is hidden.
 */
#include "interface/battle/custom_battle.h"

#include <charconv>

#include "army/avatar/pointer_lock.h"
#include "army/battle/battle_manager.h"
#include "army/battle/soldier_item_data.h"
#include "army/command/soldier_agent.h"
#include "army/creature/brain.h"
#include "core/game/scene_nav.h"
#include "platform/resource/fields.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"

namespace Marrowvale {
namespace {

constexpr int kRowSpacing = 5;

}  // namespace

int CustomBattle::StringToValue(std::string_view str) {
    int value = 0;
    const char* const end = str.data() + str.size();
    // The whole text must be a number that fits an int. "12" gives 12, while "12a" and " 12" stop
    // early and give 0. A number too large is read to its end but leaves the value at 0.
    return std::from_chars(str.data(), end, value).ptr == end ? value : 0;
}

void CustomBattle::ReStartAIBrian(Brain* brain) {
    if (brain && brain->agent && brain->agent->DefaultAIState) brain->Play(brain->agent->DefaultAIState);
}

void CustomBattle::ReStartAIBrains(const std::vector<Ref<Brain>>& brains) {
    for (Brain* brain : brains) ReStartAIBrian(brain);
}

void CustomBattle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("BattleManager", battleManager);
    fields.Required("inputField", inputField);
    fields.Required("troopType", troopType);
    fields.Required("teamSelected", teamSelected);
    fields.Required("setup", setup);
    fields("infantries", infantries);
    fields("archers", archers);
    fields("cavalries", cavalries);
    fields("harchers", harchers);
    fields("onceAddMax", onceAddMax);
    fields.Operation("OnClickAdd", this, &CustomBattle::OnClickAdd);
    fields.Operation("ReStartAIBrains", this,
                     static_cast<void (CustomBattle::*)()>(&CustomBattle::ReStartAIBrains));
    fields.Operation("OnClickExit", this, &CustomBattle::OnClickExit);
    fields.Operation("ToggleSetup", this, &CustomBattle::ToggleSetup);
}

void CustomBattle::OnClickAdd() {
    if (!battleManager) return;
    // Must come before the spawn, because it also sets the team that the soldiers join.
    const int row = TakeRow();
    // A typed -5 becomes 0, and with a limit of 50 a typed 80 becomes 50.
    num = Clamp(StringToValue(inputField->GetText()), 0, onceAddMax);
    const int type = troopType->Value();
    Soldiers = type == 1 ? archers : type == 2 ? cavalries : type == 3 ? harchers : infantries;
    SoldierState* last = nullptr;
    for (const SceneObject* soldier : battleManager->InitSoldiers(Soldiers, team, num, row, last)) {
        if (auto* brain = soldier->GetComponentInChildren<Brain>()) aiBrains.emplace_back(brain);
    }
}

void CustomBattle::ReStartAIBrains() {
    // The member is emptied before the restart, so each collected brain is handled once, and later
    // batches wait for the next call.
    ReStartAIBrains(std::exchange(aiBrains, {}));
}

void CustomBattle::OnClickExit() {
    SceneNav::GoTo(SceneNav::kStartScene);
}

void CustomBattle::ToggleSetup() {
    setup->SetActive(!setup->IsActiveSelf());
    // Reads the state after the flip; the two lines cannot change places.
    LockPointer(!setup->IsActiveSelf());
}

void CustomBattle::OnCreate() {
    team = &Teams::Team1;
    if (!battleManager) battleManager = BattleManager::Get();
}

void CustomBattle::OnUpdate() {
    // Once, after the battle's start has taken the pointer.
    LockPointer(!setup->IsActiveSelf());
    SetUpdating(false);
}

int CustomBattle::TakeRow() {
    const int side = teamSelected->Value();
    // Any other choice keeps the previous team and uses up no row.
    if (side != 0 && side != 1) return 0;
    team = side == 0 ? &Teams::Team1 : &Teams::Team2;
    int& next = side == 0 ? companionSpawnPosIndex : enemySpawnPosIndex;
    // Each side has its own counter, which moves on while its old value is returned: from 0,
    // successive batches get 0, -5 and -10.
    return std::exchange(next, next - kRowSpacing);
}

}  // namespace Marrowvale
