/*
 * Shows the selected workshop and hands the player's choice of recipe and worker count to it. Open
 * looks up the factory and the optional house and fills the recipe slots once; Follow then rereads
 * the changing state on each update while the panel is visible. The warning is worked out apart
 * from that, at opening, after a click on a recipe and at a fixed interval, with DescribeHoldUp
 * choosing the text.
 */
#include "interface/panels/factory_panel.h"

#include "core/data/item_data.h"
#include "core/ui/bars.h"
#include "core/ui/craft_slot.h"
#include "core/ui/small_widgets.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"
#include "units/character/character.h"
#include "units/colonists/colonist_manager.h"
#include "units/jobs/works.h"
#include "world/buildings/house.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"
#include "world/production/factory.h"
#include "world/production/workable.h"

namespace Marrowvale {

namespace {

constexpr float kWarningInterval = 0.5f;
// A workshop whose own speed is below this counts as unable to work without people.
constexpr float kSlowestAutoWork = 0.0001f;

/// Why nobody comes to a workshop that waits for workers. Empty when someone is on the way, or may be sent.
std::string DescribeVacancy(const Factory& factory) {
    Interactable* site = factory.GetInteractable();
    WorkBasic* job = WorkBasic::Get<WorkFactory>();
    const ColonistManager* office = ColonistManager::Get();
    // Without a site, a job or a manager there is nothing to ask, so no reason is given.
    if (!site || !job || !office) return {};
    switch (office->ExplainVacancy(job, site)) {
        case Vacancy::Filling: return {};
        case Vacancy::Unwanted:
            return Localize("Raise the workers to staff it.", "调高工人数量，才会有人来干活。");
        case Vacancy::FarFromFlags:
            return Localize("Too far from a rally flag: nobody looks for work here.",
                            "离开拓旗太远，没人会来这里找活。");
        case Vacancy::NobodyNear:
            return Localize("No colonist lives near enough to come.", "附近没有居民能来干活。");
        case Vacancy::Forbidden:
            return Localize("Production is switched off in Work for everyone near.",
                            "附近的居民都在“工作”窗口中关掉了生产。");
        case Vacancy::Busy:
            return Localize("Everyone near is busy with something else.", "附近的居民都在忙别的事。");
    }
    return {};
}

struct HoldUp {
    std::string warning;  // empty when all is well
    std::string reason;   // of a want of workers
};

// The first obstacle found wins, so the order of the tests is the order of importance. A workshop
// that lacks both materials and workers reports only the missing cost; the want of workers appears
// once the materials are there. Without a recipe it is idle by choice and gets no warning.
HoldUp DescribeHoldUp(const Factory& factory) {
    const CraftData* recipe = factory.GetSelected();
    if (!recipe) return {};
    if (factory.IsPopCap()) return {Localize("Population limit reached", "达到人口上限")};
    if (!recipe->HasRequirements()) return {Localize("Missing Requirements", "未满足前置要求")};
    const Inventory* stock = Inventory::GetGlobal();
    if (!stock || !stock->HasCraftCost(recipe, factory.item_quantity))
        return {DescribeMissingCost(*recipe, factory.item_quantity)};
    // One character targeting the workshop is enough to silence this warning. It is the only case
    // that also fills in a reason.
    if (factory.auto_work_speed < kSlowestAutoWork &&
        Character::CountTargetingTarget(factory.GetInteractable()) == 0)
        return {Localize("Nobody works here", "没有工人工作"), DescribeVacancy(factory)};
    return {};
}

}  // namespace

void FactoryPanel::Describe(Fields& fields) {
    RepairPanel::Describe(fields);
    fields.Required("population", population);
    fields.Required("quantity", quantity);
    fields.Required("warning", warning);
    fields("vacancy", vacancy);
    fields.Required("selected_item", selected_item);
    fields.Required("workers_select", workers_select);
    fields.Required("progress", progress);
    fields("slots", slots);
    fields("cost_slots", cost_slots);
    fields.Required("workers_group", workers_group);
    fields.Required("recipe_group", recipe_group);
}

bool FactoryPanel::IsShowable(Selectable* object) const {
    return object->GetComponent<Factory>() != nullptr;
}

void FactoryPanel::OnChangeWorkers(int value) {
    if (factory && factory->GetWorkable()) factory->GetWorkable()->SetWorkerAmount(value);
}

void FactoryPanel::OnSelectItem(UISlot* slot) {
    const auto* entry = dynamic_cast<CraftSlot*>(slot);
    if (!factory || !entry) return;
    if (entry->GetItem() == factory->GetSelected()) {
        factory->UnselectItem();
    } else {
        factory->SelectItem(entry->GetItem());
    }
    // Renewed at once, or the warning for the previous choice could stand until the timer is due.
    UpdateWarning();
}

void FactoryPanel::UpdateWarning() {
    // Restarted here and not in Follow, so that an update caused by a click also counts towards
    // the interval.
    timer.Restart();
    const HoldUp hold_up = factory ? DescribeHoldUp(*factory) : HoldUp{};
    warning->SetText(hold_up.warning);
    // The vacancy text is optional in the layout, and its object is hidden while there is nothing
    // to say.
    if (vacancy) {
        vacancy->SetText(hold_up.reason);
        vacancy->Object().SetActive(!hold_up.reason.empty());
    }
}

void FactoryPanel::OnStart() {
    workers_select->onChange.Connect(this, &FactoryPanel::OnChangeWorkers);
    for (CraftSlot* slot : slots) slot->onClick.Connect(this, &FactoryPanel::OnSelectItem);
}

void FactoryPanel::Open(Selectable& object) {
    // Relies on IsShowable, which admits only objects with a Factory; the pointer is used
    // unchecked below. The house may be null, and then the population is hidden.
    factory = object.GetComponent<Factory>();
    house = object.GetComponent<House>();
    population->Object().SetActive(house != nullptr);
    workers_group->SetActive(factory->GetWorkable() && factory->GetWorkable()->workers_max > 0);
    // The slots still hold the last workshop's recipes. With 8 slots and 3 recipes, the first 3
    // are filled again and the other 5 stay hidden.
    for (CraftSlot* slot : slots) slot->Hide();
    for (std::size_t i = 0; i < std::min(slots.size(), factory->items.size()); ++i)
        slots[i]->SetSlot(factory->items[i], 0);
    UpdateWarning();
}

void FactoryPanel::Follow() {
    // Must come first, as everything below uses the factory.
    if (!factory || !factory->IsAlive()) return Hide(false);
    // Read back from the workshop, so the selector shows the number it really holds and not merely
    // the one last clicked.
    if (const Workable* work = factory->GetWorkable())
        workers_select->Show(work->GetWorkerAmount(), work->workers_max);
    if (house) population->SetText(PopulationText());
    ShowRecipe(factory->GetSelected());
    SetConstructionHP(select->GetDestructible());

    if (timer.IsDue(kWarningInterval)) UpdateWarning();
}

void FactoryPanel::ShowRecipe(CraftData* recipe) {
    // Without a recipe this clears the highlight of all slots, which is why it runs before the
    // early return.
    for (CraftSlot* slot : slots) slot->SetHighlight(recipe && slot->GetItem() == recipe);
    recipe_group->SetActive(recipe != nullptr);
    if (!recipe) return;

    // Null when the recipe makes something other than an item; the slot then gets a quantity of 0.
    const auto* product = dynamic_cast<const ItemData*>(recipe);
    selected_item->SetSlot(recipe, product ? factory->item_quantity : 0);
    ShowCraftCost(cost_slots, *recipe, factory->item_quantity);
    progress->value = factory->GetProgress();
    progress->value_max = factory->GetProgressMax();

    const Inventory* store = factory->GetInventory();
    // The colony's shared stock is left out, since its count would say nothing about this
    // workshop. A count of 0 is shown as blank.
    const int kept = store && !store->global ? store->CountItem(product) : 0;
    quantity->SetText(kept > 0 ? std::to_string(kept) : "");
}

}  // namespace Marrowvale
