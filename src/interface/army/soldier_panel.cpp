/*
 * Shows the army by soldier type, each with its upkeep, and counts and tends the wounded.
 * RefreshPanel takes the counts from SoldierManager in display order, drops the types that have
 * nobody, and gives the rest to the LineList; SetLine turns one such entry into an icon, a title,
 * a number and its cost slots. The panel does not listen for changes in the army: it refreshes
 * when opened, after a cure, and on a timer while it updates.
 */
#include "interface/army/soldier_panel.h"

#include "army/soldiers/soldier_attribute.h"
#include "army/soldiers/soldier_manager.h"
#include "army/soldiers/upkeep.h"
#include "core/ui/the_ui.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshInterval = 1;  // seconds

// The order of the tests matters: the attributes may be null, and the health values are read only
// once the attribute is known to exist. A living soldier at 80 of 100 is wounded, one at 100 of
// 100 is not.
bool IsWounded(const Soldier* soldier) {
    const SoldierAttribute* needs = soldier->GetAttributes();
    return needs && !soldier->IsDead() && needs->HasAttribute(AttributeType::Health) &&
           needs->GetAttributeValue(AttributeType::Health) < needs->GetAttributeMax(AttributeType::Health);
}

/// Empty for a type that has no upkeep. A wage that rounds down to nothing is still named.
std::vector<GroupSet> ListUpkeep(const ItemSet& troop) {
    const Upkeep upkeep = Upkeep::Of(troop);
    if (upkeep == Upkeep{}) return {};
    // Coin and food are listed even at 0, but grain only above 0, so a coin of 0, a food of 4 and
    // a grain of 0 give two entries.
    std::vector<GroupSet> costs{{GroupData::GetGroupData(Upkeep::kCoin), upkeep.coin},
                                {GroupData::GetGroupData(Upkeep::kFood), upkeep.food}};
    if (upkeep.grain > 0) costs.push_back({GroupData::GetGroupData(Upkeep::kGrain), upkeep.grain});
    return costs;
}

}  // namespace

void SoldierLineCostSlot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("Icon", Icon);
    fields.Required("Quantity", Quantity);
}

void SoldierLineCostSlot::SetCostSlot(const GroupSet& set) {
    if (set.group && set.group->icon) Icon->SetSprite(set.group->icon);
    Quantity->SetNumber(set.quantity);
    Object().SetActive(true);
}

void SoldierLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("Quantity", Quantity);
    fields.Required("CostContent", CostContent);
}

void SoldierLine::SetLine(const ItemSet& entry) {
    item = entry.item;
    const std::vector<GroupSet> costs = item ? ListUpkeep(entry) : std::vector<GroupSet>{};
    std::size_t next = 0;
    // Hide deactivates a slot, so the search must include inactive ones, or a slot hidden for one
    // entry could not return for the next. Costs fill the slots in order and the rest are hidden:
    // two costs in three slots hide the third.
    for (auto* slot : CostContent->GetComponentsInChildren<SoldierLineCostSlot>(Inactive::Include))
        next < costs.size() ? slot->SetCostSlot(costs[next++]) : slot->Hide();
    if (!item) return;
    icon->SetSprite(item->icon);
    title->SetText(item->GetTitle());
    Quantity->SetNumber(entry.quantity);
    Object().SetActive(true);
}

std::vector<ItemSet> SoldierPanel::SortSoldiersNum() {
    if (!SoldierManager::Get()) return {};
    std::vector<ItemSet> troops = SoldierManager::Get()->GetDifferentSoldierNum();
    // A stable sort leaves types of equal sort_order in the order the manager gave them. Each
    // entry must have an item, since the key is read through it.
    std::ranges::stable_sort(troops, {}, [](const ItemSet& troop) { return troop.item->sort_order; });
    return troops;
}

void SoldierPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("lines_content", lines_content);
    fields("health_food_group", health_food_group);
    fields.Required("empty_note", empty_note);
    fields.Required("wounded", wounded);
    fields.Operation("OnClickCureAll", this, &SoldierPanel::OnClickCureAll);
    if (fields.IsReading()) {
        fields.Check(lines_content->GetComponentInChildren<SoldierLine>(), "lines_content",
                     "a SoldierLine below it");
    }
}

void SoldierPanel::OnCreate() {
    UIPanel::OnCreate();
    lines.Collect(*lines_content);
}

void SoldierPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (timer.IsDue(kRefreshInterval)) RefreshPanel();
}

void SoldierPanel::Show(bool instant) {
    UIPanel::Show(instant);
    TheUI::NoteOpened(BottomBar::Soldier);
    RefreshPanel();
}

void SoldierPanel::RefreshPanel() {
    std::vector<ItemSet> troops = SortSoldiersNum();
    // This must come before the fill and the empty test: an army whose counts are all 0 then has
    // no lines and shows the note.
    std::erase_if(troops, [](const ItemSet& troop) { return troop.quantity <= 0; });
    lines.Fill(troops);
    empty_note->SetActive(troops.empty());
    wounded->SetNumber(static_cast<int>(std::ranges::count_if(Soldier::GetAll(), IsWounded)));
}

void SoldierPanel::OnClickCureAll() {
    for (Soldier* soldier : Soldier::GetAll()) {
        // One call for each wounded soldier per click, all on the same global inventory, so those
        // earlier in the list draw on it first.
        if (IsWounded(soldier))
            soldier->UseItem(Inventory::GetGlobal(), health_food_group, AttributeType::Health);
    }
    RefreshPanel();
}

}  // namespace Marrowvale
