/*
 * Plans the settlement's next work in one pass run by the constructor: food, water, wages and
 * housing first, then the plan's unmet goals, then spare stock. Each need is claimed from the
 * stores, and what is missing is gathered, manufactured or bought, while missing coins are raised
 * from wares. These steps claim inputs of their own, so calls recurse through Claim. Claims,
 * shortfalls and free hands are shared throughout, so whatever runs earlier has first pick. The
 * outcome is only recorded, as postings, sales, purchases and affordable goals.
 */
#include "play/campaign/agenda.h"

#include "army/battle/soldier_item_data.h"
#include "play/campaign/survey.h"
#include "units/colonists/colonist.h"
#include "world/buildings/house.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

constexpr std::size_t kGoalsAtOnce = 5;
constexpr float kShift = 6;  // the hours in which a shortfall should be made up
constexpr float kDaysOfFood = 2.5f;
constexpr float kHungerAnOrchard = 600;  // a day
constexpr int kSpareBeds = 2;
constexpr int kDrinkingWater = 450;
constexpr int kAmpleWater = 1550;  // keeps the environment meter up
constexpr int kZoneCrew = 8;
constexpr float kShareNotWalking = 0.6f;
constexpr float kLastingNode = 15;  // hours of work; it is staffed by itself, and smaller ones by the zone
constexpr int kWorthATrip = 400;    // coins
constexpr int kNestEgg = 1500;      // the worth of the wares that spare hands lay by
constexpr int kWageReserve = 20;    // for each soldier

ItemData* Coin() {
    return ItemData::Get("coin");
}

/// The bazaar, or else the trader.
const Shop* Market() {
    const Construction* shop = Survey::Standing("bazzar");
    if (!shop) shop = Survey::Standing("trading_post");
    return shop ? shop->GetComponent<Shop>() : nullptr;
}

// Buildings and techs count once begun, so a goal closes before the work is finished. A tech
// yields 0 or 1, hence a tech goal needs a count of 1. Soldiers must be tested before the
// fallback, which looks in the stores.
int CountOwned(const CraftData& subject) {
    if (const auto* kind = dynamic_cast<const ConstructionData*>(&subject)) return Survey::CountBegun(*kind);
    if (const auto* tech = dynamic_cast<const TechData*>(&subject)) return TechManager::IsTechStarted(tech);
    if (dynamic_cast<const SoldierItemData*>(&subject)) return Survey::CountSoldiers(subject.id);
    return Survey::Held(subject.id);
}

/// A unit type goes by the same id as its soldier.
CraftData& SubjectOf(const Goal& goal) {
    CraftData* item = ItemData::Get(goal.id);
    return item ? *item : *CraftData::Get(goal.id);
}

bool IsReached(const Goal& goal) {
    return CountOwned(SubjectOf(goal)) >= goal.count;
}

}  // namespace

Agenda::Agenda(const Plan& plan) : hands(Colonist::CountPopulation()) {
    for (const Construction* building : Construction::GetAll()) hands -= building->IsConstructing();
    if (Survey::Standing("bazzar")) wares = ItemData::GetByGroup("city_special");
    for (const std::string& id : plan.wares) wares.push_back(ItemData::Get(id));
    // Pricing a ware dereferences Market(), so the list must be empty when there is no shop; the
    // loops over wares rely on this.
    if (!Market()) wares.clear();

    KeepAlive(plan);
    for (const Goal& goal : plan.goals) {
        // Goals that KeepAlive has opened use up places among the five, while goals already
        // reached use none.
        if (open.size() < kGoalsAtOnce && !IsReached(goal)) Pursue(goal);
    }
    Claim(ItemData::Get("food_water"), kAmpleWater - kDrinkingWater);
    StockWares(kNestEgg - TakingsInStock());
}

int Agenda::WorkersAt(const Workable* place) const {
    const auto found = std::ranges::find_if(postings, [&](const Posting& one) { return one.place == place; });
    return found == postings.end() ? 0 : found->workers;
}

int Agenda::WorkersInZone(const ItemData* good) const {
    const auto found =
        std::ranges::find_if(postings, [&](const Posting& one) { return !one.place && one.good == good; });
    return found == postings.end() ? 0 : found->workers;
}

void Agenda::KeepAlive(const Plan& plan) {
    ItemData* dates = ItemData::Get("food_date");
    const float lacking = std::max(kDaysOfFood - Survey::DaysOfFood(), 0.0f) * Survey::DailyHunger();
    shortfall.Add(dates, CeilToInt(lacking) / Survey::Nourishment(dates));
    Manufacture(dates);
    Gather(dates);
    Claim(ItemData::Get("food_water"), kDrinkingWater);
    Claim(Coin(), kWageReserve * Survey::CountSoldiers());

    const int orchards = CeilToInt(Survey::DailyHunger() / kHungerAnOrchard);
    // A daily hunger of 1300 asks for 3 orchards; the cap at the build limit keeps the goal
    // reachable.
    const Goal fed{"orchard", std::min(orchards, ConstructionData::Get("orchard")->build_limit)};
    if (!IsReached(fed)) Pursue(fed);

    const ConstructionData& house = *ConstructionData::Get("house");
    const int beds = House::CountMaxPopulation();
    const int houses = Construction::CountConstructions(&house);
    // With 9 colonists and a plan for 20 people, a house is wanted while there are fewer than 11
    // beds, and one at a time.
    if (beds < std::min(plan.people, Colonist::CountPopulation() + kSpareBeds) &&
        Survey::CountBegun(house) == houses)
        Pursue({house.id, houses + 1});
}

void Agenda::Pursue(const Goal& goal) {
    open.push_back(goal);
    CraftData& subject = SubjectOf(goal);
    const bool is_unit = dynamic_cast<SoldierItemData*>(&subject);
    if (auto* good = dynamic_cast<ItemData*>(&subject); good && !is_unit) {
        Claim(good, goal.count);
        return;
    }
    bool covered = subject.HasRequirements() && (!is_unit || Survey::Standing("barrack"));
    const Tally<ItemData> cost = subject.GetCraftCost().items;
    for (const auto& [good, quantity] : cost) {
        // The compound assignment does not short-circuit, so the remaining goods are still
        // claimed, and their production started, after one has fallen short.
        if (good != Coin()) covered &= Claim(good, quantity);
    }
    covered &= Claim(Coin(), cost.Get(Coin()));
    if (covered) affordable.push_back(goal);
}

int Agenda::Unclaimed(const ItemData* good) const {
    return Survey::Held(good->id) - claimed.Get(good);
}

// Takes what is free at once, even if it is too little, and sets about obtaining the rest. True
// means the stores cover the whole quantity now; work or purchases just arranged still give false.
// Claims never exceed the free stock, so two needs cannot count the same goods.
bool Agenda::Claim(ItemData* good, int quantity) {
    const int taken = std::min(quantity, Unclaimed(good));
    const int lacking = quantity - taken;
    claimed.Add(good, taken);
    if (lacking == 0) return true;
    if (good == Coin()) {
        Earn(lacking);
    } else if (!Produce(good, lacking)) {
        Buy(good, lacking);
    }
    return false;
}

bool Agenda::Produce(ItemData* good, int quantity) {
    shortfall.Add(good, quantity);
    const bool gathered = Gather(good);
    // Manufacture has to stand on the left: the other way round, a gathered good would never reach
    // the workshops.
    return Manufacture(good) || gathered;
}

bool Agenda::Gather(ItemData* good) {
    std::vector<Gatherable*> sources;
    for (const Construction* building : Construction::GetAll()) {
        Gatherable* source = building->GetComponent<Gatherable>();
        if (source && building->IsCompleted() && source->GetItem() == good) sources.push_back(source);
    }
    std::ranges::copy(Survey::WildSources(good), std::back_inserter(sources));
    std::erase_if(sources, [](const Gatherable* source) { return !source->CanHarvest(); });

    for (const Gatherable* source : sources) {
        const float hourly = source->harvest_speed * kShareNotWalking;
        // At a harvest speed of 10 the limit is 150: a node holding 120 goes to the zone posting,
        // which has no place of its own, and the search stops there.
        if (static_cast<float>(source->GetMaxValue()) < source->harvest_speed * kLastingNode) {
            Post(nullptr, good, hourly, kZoneCrew);
            break;
        }
        Post(source->GetWorkable(), good, hourly, source->GetWorkable()->workers_max);
    }
    return !sources.empty();
}

bool Agenda::IsTaken(const Factory& workshop, const ItemData* good) const {
    return std::ranges::any_of(postings, [&](const Posting& one) {
        return one.place == workshop.GetWorkable() && one.good != good;
    });
}

bool Agenda::Manufacture(ItemData* good) {
    std::vector<Factory*> workshops;
    for (Factory* workshop : Factory::GetAll()) {
        if (std::ranges::count(workshop->items, good) > 0 && good->HasRequirements())
            workshops.push_back(workshop);
    }
    // Those that are at it already come first, since a change of recipe loses the batch.
    std::ranges::stable_partition(workshops,
                                  [good](const Factory* one) { return one->GetSelected() == good; });

    const Tally<ItemData> inputs = good->GetCraftCost().items;
    for (const Factory* workshop : workshops) {
        // Food without inputs passes even with no shortfall. Post then adds no workers but still
        // enters a posting, which keeps the workshop from being given another good.
        const bool wanted = shortfall.Get(good) > 0 || (good->HasGroup("food") && inputs.empty());
        if (!wanted || !IsStanding(workshop->GetConstruction()) || IsTaken(*workshop, good)) continue;
        const int batch = workshop->item_quantity;
        const float hourly = workshop->worker_work_speed * static_cast<float>(batch) / good->craft_duration;
        const bool supplied = std::ranges::all_of(
            inputs, [&](const auto& input) { return Unclaimed(input.first) >= input.second * batch; });
        const int lacking = shortfall.Get(good);
        const int added =
            supplied ? Post(workshop->GetWorkable(), good, hourly, workshop->GetWorkable()->workers_max) : 0;
        // The inputs are at hand but no worker was added, so they are left free for other needs.
        if (supplied && added == 0) continue;
        // The shortfall was read before Post lowered it. With 30 lacking, 12 a shift for each
        // worker and 3 added, inputs for 30 are claimed. Without supplies, one worker's 12 are
        // claimed, which sets the inputs in production.
        const int output = std::min(lacking, CeilToInt(hourly * kShift) * std::max(added, 1));
        for (const auto& [input, quantity] : inputs) Claim(input, quantity * std::max(output, batch));
    }
    return !workshops.empty();
}

int Agenda::Post(Workable* place, ItemData* good, float hourly, int room) {
    auto posting = std::ranges::find_if(
        postings, [&](const Posting& one) { return one.place == place && one.good == good; });
    if (posting == postings.end()) posting = postings.insert(posting, {place, good, 0});
    const int output = CeilToInt(hourly * kShift);
    int added = 0;
    // Room limits the posting's total, not this call. At 15 a shift, a shortfall of 40 takes 3
    // hands and ends at -5, a surplus that meets later demand for the same good.
    for (; hands > 0 && posting->workers < room && shortfall.Get(good) > 0; ++added) {
        --hands;
        ++posting->workers;
        shortfall.Add(good, -output);
    }
    return added;
}

int Agenda::TakingsInStock() const {
    int takings = 0;
    for (const ItemData* ware : wares) takings += Unclaimed(ware) * Market()->GetSellCost(ware);
    return takings;
}

void Agenda::Earn(int coins) {
    // Stocking wares may need inputs that cost coins, which leads back here; the flag ends that
    // circle.
    if (earning) return;
    // A need of 100 coins requires takings of 100, but one of 900 only 400. Below that the wares
    // are still claimed, just not sold yet.
    const bool worth_it = TakingsInStock() >= std::min(coins, kWorthATrip);
    for (ItemData* ware : wares) {
        if (coins <= 0) break;
        const int price = Market()->GetSellCost(ware);
        const int sold = std::min(coins / price + 1, Unclaimed(ware));
        claimed.Add(ware, sold);
        if (worth_it && sold > 0) sales.Add(ware, sold);
        coins -= sold * price;
    }
    StockWares(coins);
}

void Agenda::StockWares(int coins) {
    earning = true;
    for (ItemData* ware : wares) {
        if (coins <= 0) break;
        const int price = Market()->GetSellCost(ware);
        const int owed = shortfall.Get(ware);
        Produce(ware, coins / price + 1);
        // What the workers cannot bring of this one is left to the next.
        const int left = std::max(shortfall.Get(ware) - std::max(owed, 0), 0);
        shortfall.Add(ware, -left);
        coins = left * price;
    }
    earning = false;
}

void Agenda::Buy(ItemData* good, int quantity) {
    constexpr int kRoundedUp = 10;
    const Shop* market = Market();
    // The claim comes last because it has effects: if coins fall short, those on hand stay
    // reserved and earning begins, but no purchase is recorded.
    if (market && market->GetInventory()->HasItem(good) && good->HasRequirements() &&
        Claim(Coin(), (quantity + kRoundedUp) * market->GetBuyCost(good)))
        purchases.Add(good, quantity);
}

}  // namespace Marrowvale
