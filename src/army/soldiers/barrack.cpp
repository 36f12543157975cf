/*
 * Opens and closes recruiting, sends soldiers home for pay, and adds up the room for them.
 * Repatriate moves one unit between three stocks: the colony is paid, the barrack's own offer
 * gains him and the army roster loses him. The roster side runs through the soldier himself when
 * one can be found in the scene.
 */
#include "army/soldiers/barrack.h"

#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/soldier.h"
#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/random_place.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr float kWholeMap = 9999;

}  // namespace

Barrack* Barrack::GetMain() {
    return GetNearest({}, kWholeMap);
}

Vector3 Barrack::DrawScatter() {
    return RandomOffset(0, 1);
}

void Barrack::OnCreate() {
    Dealer::OnCreate();
    barrack_inventory = GetComponent<BarrackInventory>();
}

void Barrack::OpenTrade(Character* character) {
    TheGame::Get()->PauseScript(kPause);
    onOpenTrade.Emit(character, this);
}

void Barrack::CloseTrade() {
    // Must name the same reason as OpenTrade, or the pause set there is not the one lifted here.
    TheGame::Get()->UnpauseScript(kPause);
    onCloseTrade.Emit();
}

bool Barrack::CanRepatriate(const ItemData* unit) const {
    const BarrackInventory* roster = BarrackInventory::GetGlobal();
    return unit && roster && roster->HasItem(unit) && unit->HasGroup(sell_group) && GetSellCost(unit) > 0;
}

bool Barrack::Repatriate(ItemData* unit) {
    Inventory* stock = Inventory::GetGlobal();
    // Everything that can refuse is settled here, before the first stock changes, so a refusal
    // leaves no half-made trade.
    if (!stock || !CanRepatriate(unit)) return false;
    // One sent home earlier in the frame stands there until its end, but is off the roster already.
    const auto leaves = [unit](const Soldier& soldier) {
        return soldier.GetUnitItem() == unit && !soldier.HasMarchedOut() && !soldier.IsDead() &&
               !soldier.Object().IsBeingDestroyed();
    };
    stock->AddItem(currency, GetSellCost(unit));
    if (barrack_inventory) barrack_inventory->AddItem(unit, 1);
    // Just one branch may touch the roster. Dismiss reaches it through the manager's
    // UnregisterSoldier, so a second deduction here would cost the army two men for one payment.
    if (Soldier* leaving = FindNearest(Soldier::GetAll(), Position(), kWholeMap, leaves)) {
        leaving->Dismiss();  // which takes him off the roster
    } else {
        BarrackInventory::GetGlobal()->AddItem(unit, -1);
    }
    return true;
}

int BarrackHouse::CountMaxSoldierPopulation() {
    int places = 0;
    for (const BarrackHouse* house : GetAll()) {
        // Finished houses for 1 and 4 and an unfinished one for 4 give 5 places.
        if (house->IsCompleted()) places += house->soldier_population;
    }
    return places;
}

void BarrackHouse::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("soldier_population", soldier_population);
}

void BarrackHouse::OnCreate() {
    select = GetComponent<Selectable>();
    construct = GetComponent<Construction>();
}

bool BarrackHouse::IsCompleted() const {
    return !construct || construct->IsCompleted();
}

}  // namespace Marrowvale
