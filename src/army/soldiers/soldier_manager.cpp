/*
 * Keeps the army's books: who serves, how many of each type, and what they cost a day. Soldiers
 * register themselves when created and leave through UnregisterSoldier, whether by death,
 * dismissal or marching out. The list of types begins with a total that is recounted from the
 * members, while the entries behind it go up and down by one. Each new day the wages and rations
 * are worked out from that list and taken from the colony's stock.
 */
#include "army/soldiers/soldier_manager.h"

#include "army/soldiers/barrack.h"
#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/parade.h"
#include "army/soldiers/soldier_attribute.h"
#include "army/soldiers/upkeep.h"
#include "core/data/data_tool.h"
#include "core/ui/message_panel.h"
#include "platform/base/language.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "units/colonists/job_book_bodies.h"
#include "world/areas/pioneer_flag.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

template class JobBook<Soldier>;

namespace {

std::vector<ItemData*> UnitItems() {
    return DataTool::GetGroupItemData(ItemData::GetAll(), "soldier");
}

/// The first barrack or, should none be left, the colony's flag.
const SceneObject* FindMusterPoint() {
    // Serves both as the place to appear and as the building the ranks form up to.
    if (!Barrack::GetAll().empty()) return &Barrack::GetAll()[0]->Object();
    return PioneerFlag::GetAll().empty() ? nullptr : &PioneerFlag::GetAll()[0]->Object();
}

void Complain(std::string words) {
    if (MessagePanel* log = MessagePanel::Get()) log->PrintMessage(std::move(words), MessageType::None);
}

/// False when the stock fell short; what there was is paid anyway.
bool PayRation(Inventory& stock, std::string_view group_id, int need) {
    const GroupData* group = GroupData::GetGroupData(group_id);
    // A ration whose group is not defined counts as paid, so it raises no complaint.
    if (!group) return true;
    // Has to be asked before paying, which uses up the very goods it counts.
    const bool enough = stock.HasItemGroup(group, need);
    stock.PayItemGroup(group, need);
    return enough;
}

}  // namespace

std::vector<Vector3> SoldierManager::GetBasePositions() {
    return PositionsOf(Barrack::GetAll());
}

Vector3 SoldierManager::GetSpawnPos() {
    const Vector3 scatter = Barrack::DrawScatter();
    // An object tagged as the player takes precedence, and the scatter is then not applied.
    if (const SceneObject* leader = Scene::FindTagged("Player")) return leader->Position();
    const SceneObject* muster = FindMusterPoint();
    return muster ? muster->Position() + scatter : scatter;
}

Quaternion SoldierManager::GetSpawnRot() {
    return Quaternion::Yaw(180);
}

void SoldierManager::OnStart() {
    // The cost is worked out when the day turns, not when this is connected, so it follows the
    // army as it changes.
    TheGame::Get()->onNewDay.Connect(this, [this] { PaySoldierCost(AllSoldierCost()); });
}

void SoldierManager::RegisterSoldier(Soldier* soldier) {
    if (Register(soldier)) Log::Message("RegisterSoldier");
}

void SoldierManager::UnregisterSoldier(Soldier* soldier) {
    // A second call for the same soldier stops here, so he cannot be taken off the counts or the
    // roster twice.
    if (!Unregister(soldier)) return;
    // Relies on Unregister having run: the total is recounted from the members, and must no longer
    // include him.
    RemoveDifferentSoldierNum(soldier);
    if (BarrackInventory* roster = BarrackInventory::GetGlobal(); roster && !soldier->HasMarchedOut())
        roster->AddItem(soldier->GetUnitItem(), -1);
    Log::Message("UnregisterSoldier");
}

int SoldierManager::CountMembers() const {
    // The member list can hold nulls, so its size would count too many.
    return static_cast<int>(
        std::ranges::count_if(Members(), [](const Soldier* soldier) { return soldier != nullptr; }));
}

void SoldierManager::InitialSoldierSum(const std::vector<ItemData*>& soldier_item_datas) {
    // The total is set from a fresh count rather than adjusted, so repeated calls do no harm. A
    // list that starts with another item is left as it is.
    if (!different_soldier_number.empty()) {
        if (ItemSet& first = different_soldier_number.front(); first.item->id == kTotalId)
            first.quantity = CountMembers();
    } else if (const auto total = std::ranges::find(soldier_item_datas, kTotalId, &ItemData::id);
               total != soldier_item_datas.end()) {
        different_soldier_number.push_back({*total, CountMembers()});
    }
}

void SoldierManager::AddDifferentSoldierNum(const Soldier* soldier) {
    // Comes before the type is entered, so that in an empty list the total takes the front, where
    // InitialSoldierSum looks for it. A first soldier thus gives a total of 1, then his type with
    // 1.
    InitialSoldierSum(UnitItems());
    ItemData* unit = soldier->GetUnitItem();
    const auto entry = std::ranges::find(different_soldier_number, unit, &ItemSet::item);
    if (entry != different_soldier_number.end()) {
        // A soldier without a unit item matches no entry and adds none, yet he is part of the
        // total.
        ++entry->quantity;
    } else if (unit) {
        different_soldier_number.push_back({unit, 1});
    }
}

void SoldierManager::RemoveDifferentSoldierNum(const Soldier* soldier) {
    // With the last soldier the whole list goes, total included, rather than staying behind with
    // zeros.
    if (CountMembers() == 0) return different_soldier_number.clear();
    InitialSoldierSum(UnitItems());
    const auto entry = std::ranges::find(different_soldier_number, soldier->GetUnitItem(), &ItemSet::item);
    if (entry != different_soldier_number.end() && --entry->quantity <= 0)
        different_soldier_number.erase(entry);
}

// The total belongs to no troop, and so costs nothing.
int SoldierManager::AllSoldierCost() const {
    int cost = 0;
    // The sum stops at the limit of int instead of overflowing into a negative wage.
    for (const ItemSet& troop : different_soldier_number) cost = SaturatingAdd(cost, Upkeep::Of(troop).coin);
    return cost;
}

void SoldierManager::PaySoldierCost(int cost) {
    Inventory* stock = Inventory::GetGlobal();
    if (cost == 0 || !stock) return;
    const ItemData* coin = ItemData::Get(Upkeep::kCoin);
    if (!stock->HasItem(coin, cost))
        Complain(Localize("Too little coin to pay the soldiers.", "士兵消耗金币不够"));
    stock->AddItem(coin, -cost);

    // Each kind of troop eats in turn, but a day's shortage is told once.
    bool fed = true;
    bool grain = true;
    for (const ItemSet& troop : different_soldier_number) {
        const Upkeep upkeep = Upkeep::Of(troop);
        // PayRation stands on the left so that it always runs. With `fed` first, one shortage
        // would spare all later troops their payment.
        fed = PayRation(*stock, Upkeep::kFood, upkeep.food) && fed;
        grain = PayRation(*stock, Upkeep::kGrain, upkeep.grain) && grain;
    }
    if (!fed) Complain(Localize("Too little food to feed the soldiers.", "士兵消耗食物不够"));
    if (!grain) Complain(Localize("Too little grain to feed the soldiers.", "士兵消耗小麦不够"));
}

void SoldierManager::DestroyAllSoldier() {
    for (Soldier* soldier : Members()) {
        // Only marks him. He unregisters on a later update of his own, so the list being walked
        // does not change under the loop.
        if (soldier) soldier->DestroySodlier();
    }
}

void SoldierManager::CreateAllSoldier(ItemData* soldier_item, int soldier_num) {
    if (!soldier_item) return;
    Log::Message("CreateAllSoldier");
    Log::Message(soldier_item->id);
    Log::Message(std::to_string(soldier_num));
    // Enters the whole number at once, because the Create overload used below leaves the roster
    // alone. The one that takes just a position would count each man again.
    BarrackInventory::GetGlobalData().AddItem(soldier_item->id, soldier_num);
    const SceneObject* muster = FindMusterPoint();
    for (int made = 0; made < soldier_num; ++made) {
        Soldier* soldier = Soldier::Create(soldier_item, GetSpawnPos(), GetSpawnRot());
        // Each falls in before the next is made, so his goal already counts as taken. On an empty
        // parade ground, eight arrivals fill the first rank with six and begin the second with
        // two.
        if (soldier && muster) FallIn(*soldier, *muster);
    }
}

}  // namespace Marrowvale
