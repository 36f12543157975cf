/*
 * Plays a colony by a plan, in rounds. Follow alternates a round made with the clock stopped, a
 * stretch of play and a check for starvation, until the caller's condition holds or the last day
 * is over. A round works from an Agenda, which is drawn up again after the trade and after each
 * thing begun, so that the next decision rests on the stock of the moment. An attack cuts the
 * round down to defence.
 */
#include "play/campaign/steward.h"

#include <fmt/core.h>

#include "play/campaign/agenda.h"
#include "play/campaign/survey.h"
#include "units/actions/action_basic.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

constexpr float kHoursBetweenRounds = 3;
constexpr int kOdds = 3;          // colonists to a raider
constexpr float kGreatWork = 24;  // hours of building

std::vector<ItemSet> Listed(const Tally<ItemData>& tally) {
    std::vector<ItemSet> sets;
    for (const auto& [good, quantity] : tally) sets.push_back({good, quantity});
    return sets;
}

bool IsAnythingUnderWay() {
    return FindFirst(Construction::GetAll(),
                     [](const Construction& site) { return site.IsConstructing(); }) ||
           std::ranges::any_of(TechData::GetAll(), TechManager::IsTechResearch);
}

int CountBusyWith(const Selectable& target) {
    return static_cast<int>(std::ranges::count(Colonist::GetAll(), target.GetComponent<Interactable>(),
                                               &Colonist::GetActionTarget));
}

std::string Spell(const std::vector<Goal>& goals) {
    std::string words;
    for (const Goal& goal : goals) words += fmt::format(" {}:{}", goal.id, goal.count);
    return words;
}

/// The workshops, wells, mines and nodes that are asking for workers.
std::vector<Ref<Workable>> StaffedPlaces() {
    std::vector<Ref<Workable>> places;
    const auto add = [&places](Workable* place) {
        if (place && place->IsValid() && place->GetWorkerAmount() > 0) places.emplace_back(place);
    };
    for (const Factory* workshop : Factory::GetAll()) add(workshop->GetWorkable());
    for (const Gatherable* node : Gatherable::GetAll()) add(node->IsAlive() ? node->GetWorkable() : nullptr);
    return places;
}

}  // namespace

void Steward::Follow(const Plan& plan, int last_day, const std::function<bool()>& done) {
    while (!done()) {
        // The last day itself is still played: with a `last_day` of 5 the test fails on day 6, and
        // only if `done` does not hold by then.
        if (Survey::Day() > last_day)
            GiveUp(fmt::format("Out of time, still wanting{}\n  {}", wanted, Report()));
        MakeRound(plan);
        PassHours(Survey::IsUnderAttack() ? 1 : kHoursBetweenRounds, done);
        TakeStock();
    }
}

void Steward::Follow(const Plan& plan, int last_day) {
    Follow(plan, last_day, [&plan] { return !IsAnythingUnderWay() && Agenda(plan).open.empty(); });
}

void Steward::MakeRound(const Plan& plan) {
    SetSpeed(0);
    if (Survey::IsUnderAttack()) return FightBack();
    // This agenda serves for the trade alone, which changes the stock it was drawn from.
    if (const Agenda agenda(plan); !agenda.sales.empty() || !agenda.purchases.empty())
        Trade(Listed(agenda.sales), Listed(agenda.purchases));
    if (Survey::IsUnderAttack()) return;  // the walk to the trader takes time
    Agenda agenda(plan);
    // Each start spends stock, so the agenda is drawn up again before the next. The loop ends only
    // when nothing is affordable, which relies on Begin taking its goal off that list.
    for (; !agenda.affordable.empty(); agenda = Agenda(plan)) Begin(agenda.affordable.front());
    wanted = Spell(agenda.open);
    PostWorkers(agenda);
    HurryGreatWorks();
}

// The id decides the kind of goal: a technology is tried first, then a building, and what is
// neither is recruited as a single unit. With `on`, a building goes to the nearest deposit that
// has no construction within 1 of it; without, its place is an offset from the flag.
void Steward::Begin(const Goal& goal) {
    if (TechData::Get(goal.id)) return Research(goal.id);
    if (!ConstructionData::Get(goal.id)) return Recruit(goal.id, 1);
    if (goal.on.empty()) {
        Found(goal.id, Survey::Flag() + goal.at);
        return;
    }
    const Gatherable* deposit = FindFirst(
        Survey::WildSources(ItemData::Get(goal.on)),
        [](const Gatherable& one) { return !FindNearest(Construction::GetAll(), one.Position(), 1); });
    if (!deposit) GiveUp(fmt::format("There is no free deposit of {}", goal.on));
    Found(goal.id, deposit->Position());
}

void Steward::PostWorkers(const Agenda& agenda) {
    // A zone forgets what it put first once that is used up.
    while (const Zone* spent = Survey::ZoneOf(nullptr)) RemoveZone(*spent);
    for (const Zone* zone : Zone::GetAll())
        SetWorkers(*zone->GetWorkable(), agenda.WorkersInZone(zone->GetPriority()));
    for (const Ref<Workable>& place : StaffedPlaces()) {
        if (place) SetWorkers(*place, agenda.WorkersAt(place));
    }
    // A posting without a place asks for a zone. One that exists had its workers set above, so
    // only a missing zone is laid here. A workshop gets its recipe before its workers.
    for (const auto& [place, good, workers] : agenda.postings) {
        if (workers == 0) continue;
        if (place) {
            if (const Factory* workshop = place->GetComponent<Factory>()) SetRecipe(*workshop, *good);
            SetWorkers(*place, workers);
        } else if (!Survey::ZoneOf(good)) {
            SetWorkers(*LayZone(*good).GetWorkable(), workers);
        }
    }
}

void Steward::FightBack() {
    const std::vector<Ref<Selectable>> raiders = Survey::Raiders();
    // Three colonists are needed for each raider: twelve people take on four raiders, eleven leave
    // them alone.
    if (std::ssize(raiders) * kOdds > Colonist::CountPopulation()) return;
    for (const Ref<Selectable>& raider : raiders) {
        const auto is_free = [](const Colonist& one) {
            return !one.GetAction() || !one.GetAction()->IsAttack();
        };
        // Counts those already on this raider and tops up to three, so repeated rounds do not pile
        // on more. For a raider who is gone the count starts at the limit, which also keeps a null
        // reference from being followed.
        for (int sent = raider ? CountBusyWith(*raider) : kOdds; raider && sent < kOdds; ++sent)
            Send(*raider, is_free);
    }
}

void Steward::HurryGreatWorks() {
    const Construction* site = FindFirst(Construction::GetAll(), [](const Construction& one) {
        return one.IsConstructing() && one.GetProgressDuration() > kGreatWork;
    });
    if (!site) return;
    const Interactable* slots = site->GetInteractable();
    const Selectable& works = *slots->GetSelectable();
    // With four slots and one builder there, three more are sent. The filter passes over those
    // already bound for the site, who would otherwise be picked again.
    for (int builders = CountBusyWith(works); builders < slots->use_max; ++builders)
        Send(works, [slots](const Colonist& one) { return one.GetActionTarget() != slots; });
}

void Steward::TakeStock() {
    // The exchange stores today and yields the day stored before, so a line is printed once a day
    // at most, though rounds come every few hours.
    if (options.diary && std::exchange(diary_day, Survey::Day()) != Survey::Day())
        fmt::print("{}{}{}\n", Report(), wanted.empty() ? "" : "\n    wants", wanted);
    for (const Colonist* colonist : Colonist::GetAll()) {
        const Needs& needs = *colonist->GetAttributes();
        if (needs.IsDepleted(AttributeType::Hunger) || needs.IsDepleted(AttributeType::Thirst))
            GiveUp(fmt::format("{} is starving: {}\n  {}", colonist->GetName(), needs.GetStatusText(),
                               Report()));
    }
}

std::string Steward::Report() {
    std::string line =
        fmt::format("day {}: {} people ({} idle), food for {:.1f} days;", Survey::Day(),
                    Colonist::CountPopulation(), ColonistManager::Get()->CountIdles(), Survey::DaysOfFood());
    for (const auto& [good, quantity] : Inventory::GetGlobal()->GetItems())
        line += fmt::format(" {} {}", good->id, quantity);
    return line;
}

}  // namespace Marrowvale
