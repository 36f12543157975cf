#pragma once

#include "core/data/sets.h"
#include "platform/base/ref.h"
#include "play/campaign/plan.h"

namespace Marrowvale {

class CraftData;
class Factory;
class Workable;

/// What to do next to follow a plan, worked out from the colony as it stands. It goes through the needs from
/// the most pressing down. Each claims what it can of the stock, and hands to make up the rest.
class Agenda {
public:
    struct Posting {
        Ref<Workable> place;  // none for the zone of the good
        ItemData* good = nullptr;
        int workers = 0;
    };

    explicit Agenda(const Plan& plan);

    /// No workers for a place that has no posting.
    int WorkersAt(const Workable* place) const;
    int WorkersInZone(const ItemData* good) const;

    std::vector<Goal> open;        // the goals being worked towards
    std::vector<Goal> affordable;  // those of them to begin now, one building or unit of each
    std::vector<Posting> postings;
    Tally<ItemData> sales;
    Tally<ItemData> purchases;

private:
    void KeepAlive(const Plan& plan);
    void Pursue(const Goal& goal);
    /// Whether the stock covers it.
    bool Claim(ItemData* good, int quantity);
    int Unclaimed(const ItemData* good) const;

    /// False when the colony has no way to.
    bool Produce(ItemData* good, int quantity);
    bool Gather(ItemData* good);
    bool Manufacture(ItemData* good);
    /// Sells wares, and has more made for what is still lacking.
    void Earn(int coins);
    void StockWares(int coins);
    int TakingsInStock() const;
    void Buy(ItemData* good, int quantity);
    /// Adds workers, as far as there are hands and room, until the good's shortfall is seen to.
    int Post(Workable* place, ItemData* good, float hourly, int room);
    bool IsTaken(const Factory& workshop, const ItemData* good) const;

    std::vector<ItemData*> wares;
    Tally<ItemData> claimed;
    Tally<ItemData> shortfall;  // less what the workers posted so far will bring in a shift
    int hands = 0;
    bool earning = false;  // what a ware is made of may itself have to be bought
};

}  // namespace Marrowvale
