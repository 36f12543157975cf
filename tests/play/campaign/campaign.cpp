/*
 * Plays a game's opening through the interface in a fixed order, then leaves the colony to its
 * caller or to ten idle days. The order matters because later steps use what earlier ones left
 * behind: wood for the houses, a carpenter for the planks, planks for the first sale. Nearly all
 * the waiting goes through LookOn, which lets the clock run in short stretches and stands it still
 * again after each.
 */
#include "play/campaign/campaign.h"

#include "core/data/item_data.h"
#include "core/data/quest_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "events/dialogue/dialogue_panel.h"
#include "play/campaign/survey.h"
#include "units/colonists/colonist.h"
#include "world/areas/region.h"
#include "world/construction/construction.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

constexpr int kLastDayOfLessons = 4;
constexpr int kDaysToSurvive = 10;
constexpr float kMorning = 10;
constexpr float kHoursBetweenGlances = 6;

}  // namespace

std::string_view Campaign::CityOfTheSeed() {
    constexpr const char* kCities[] = {"nishapur", "bagdad", "damascus", "cairo",
                                       "basra",    "aleppo", "mosul",    "isfahan"};
    return kCities[options.seed % std::size(kCities)];
}

void Campaign::FollowTheOpening(GamePattern mode, std::string_view city) {
    reads_dialogue = true;
    NewGame(mode, city);
    AcceptTheLessons();

    SelectColonist(Survey::Flag());
    ClickAt(Region::Get("lookout")->Position() + Vector3::Right());
    Unselect();
    FinishLesson("give_an_order");
    GatherUpTo(*ItemData::Get("wood"), 300);
    FinishLesson("gather_wood");
    Raise("house");
    Raise("well");
    SetWorkers(*Raise("orchard").GetComponent<Workable>(), 1);
    // GatherUpTo takes the workers off all other zones but leaves workshops alone, so the one in
    // the orchard stays.
    GatherUpTo(*ItemData::Get("wood"), 120);  // for the workshop, and for its first planks
    SetWorkers(*Raise("carpenter").GetComponent<Workable>(), 1);
    FinishLesson("saw_planks");
    const ItemSet planks{ItemData::Get("plank"), 21};
    LookOn(kLastDayOfLessons, [&] { return Survey::Held("plank") >= planks.quantity; });
    Trade({&planks, 1});
    FinishLesson("first_sale");
}

void Campaign::SurviveAsANewcomer(GamePattern mode, std::string_view city) {
    FollowTheOpening(mode, city);
    Shot("lessons_over");
    SetWorkers(*Survey::Standing("carpenter")->GetComponent<Workable>(), 0);
    Raise("watchtower");
    Raise("family_court");
    // The condition needs day 11, a day on which LookOn would give up, but LookOn asks the
    // condition first and so ends well.
    LookOn(kDaysToSurvive, [] { return Survey::Day() > kDaysToSurvive; });
    EXPECT_GE(Colonist::CountPopulation(), 10) << Report();
    EXPECT_GT(Survey::DaysOfFood(), 1) << Report();
    Admire("pioneer_flag");
}

// PassHours also watches the condition and stops early once it holds. A missed deadline is noticed
// at the next glance, so up to six hours late.
void Campaign::LookOn(int last_day, const std::function<bool()>& done) {
    while (!done()) {
        if (Survey::Day() > last_day) GiveUp("Out of time\n  " + Report());
        PassHours(kHoursBetweenGlances, done);
        TakeStock();
    }
}

void Campaign::Admire(std::string_view kind) {
    // Adding a whole day before taking the remainder keeps the wait from going negative. With a
    // day of 24 hours, 22 o'clock gives 34 - 22 = 12 hours, and 8 o'clock gives 26, which wraps to
    // 2.
    PassHours(std::fmod(kMorning + TheGame::kHoursPerDay - SaveData::Get()->day_time, TheGame::kHoursPerDay));
    PanTo(Survey::Standing(kind)->Position());
    Shot(kind);
}

void Campaign::AcceptTheLessons() {
    const Label accept("Show me, Yusuf.", "有劳你了，优素福。");
    const Label ok = Label("OK", "好的").In(*DialoguePanel::Get());
    // The click on OK is the loop's step, so it comes only after the offer was looked for and not
    // seen.
    for (;; Click(ok)) {
        WaitUntil("the story to go on", [&] { return CanClick(accept) || CanClick(ok); });
        if (Sees(accept)) break;
    }
    Answer(accept);
    reads_dialogue = false;
    WaitUntil("the first lesson", [] { return QuestData::Get("give_an_order")->IsStarted(); });
    SetSpeed(0);
}

void Campaign::FinishLesson(std::string_view quest) {
    SCOPED_TRACE(quest);
    LookOn(kLastDayOfLessons, [quest] { return Survey::IsDone(quest); });
}

void Campaign::GatherUpTo(const ItemData& good, int quantity) {
    const auto enough = [&] { return Survey::Held(good.id) >= quantity; };
    // A zone can run out before there is enough, so each round clears the zones that have no good
    // left and lays a new one if need be.
    while (!enough()) {
        while (const Zone* spent = Survey::ZoneOf(nullptr)) RemoveZone(*spent);
        if (!Survey::ZoneOf(&good)) LayZone(good);
        for (const Zone* zone : Zone::GetAll())
            SetWorkers(*zone->GetWorkable(), zone->GetPriority() == &good ? 2 : 0);
        // Also stops when the good's zone is gone, or the wait would run on to the deadline with
        // nobody gathering.
        LookOn(kLastDayOfLessons, [&] { return enough() || !Survey::ZoneOf(&good); });
    }
}

Construction& Campaign::Raise(std::string_view kind) {
    SCOPED_TRACE(kind);
    const ConstructionData& building = *ConstructionData::Get(kind);
    for (const auto& [good, quantity] : building.craft_items) GatherUpTo(*good, quantity);
    Construction& site = Found(kind, Survey::Flag());
    LookOn(kLastDayOfLessons, [&site] { return site.IsCompleted(); });
    return site;
}

}  // namespace Marrowvale
