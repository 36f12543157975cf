/*
 * Plays the game as a person would, with the mouse, the keys and the labels on the screen, and
 * then reads the game's own state to see whether each act took effect. What may miss is tried
 * again a few times before the test gives up. The clock is mostly kept at a standstill while it
 * clicks, and PassHours is what lets longer stretches go by. People, zones and buildings can
 * vanish during any wait, so references are held as Ref and tested again before use.
 */
#include "play/campaign/player.h"

#include <fmt/core.h>

#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "core/game/pattern_manager.h"
#include "core/game/the_game.h"
#include "core/services/the_controls.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "interface/army/barrack_panel.h"
#include "interface/hud/main_bar.h"
#include "interface/panels/factory_panel.h"
#include "interface/panels/info_panel.h"
#include "interface/panels/place_panels.h"
#include "interface/panels/zone_panel.h"
#include "interface/trade/exchange_panel.h"
#include "interface/trade/shop_panel.h"
#include "interface/trade/tech_panel.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"
#include "play/campaign/survey.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

constexpr int kFullSpeed = 4;
constexpr int kTradeStep = 10;
constexpr int kAttempts = 6;
constexpr float kZoneRadius = 15;
constexpr float kWindowFade = 0.3f;
constexpr float kLongestWalk = 60;  // seconds

Label Named(const CraftData& subject) {
    return Label::Exactly(subject.GetTitle());
}

Label ModeCard(GamePattern mode) {
    constexpr const char* kIcons[] = {"free", "tower_defense", "civilization", "trade_tycoon"};
    // The mode's number picks the icon, so the list has to keep the order of GamePattern.
    return Label::Icon(fmt::format("modes/{}", kIcons[static_cast<int>(mode)]));
}

// A place that is neither a workshop nor a zone falls through to the panel for gathering.
const Component& PanelOf(const Workable& place) {
    if (place.GetComponent<Factory>()) return *FactoryPanel::Get();
    if (place.GetComponent<Zone>()) return *ZonePanel::Get();
    return *GatherPanel::Get();
}

}  // namespace

Player::Player() {
    frame_time = Time::kLongestFrame;
}

void Player::NewGame(GamePattern mode, std::string_view city) {
    Start();
    Press(Key::Escape);  // the intro, where the build has baked one
    Click({"New game", "新游戏"});
    Click(ModeCard(mode));
    Click(Label::Icon(fmt::format("cities/{}", city)).Nth(0));
    Click({"Settle here", "在此定居"});
    WaitFor({"Enter", "进入"});
    Click({"Enter", "进入"});
    WaitUntil("the colony", [] { return TheGame::Get() != nullptr; });
    WaitForScene(CityData::Get(city)->ColonySceneName);
    CloseHelp();
    // Clicking a card proves nothing by itself, so the mode is read back from the running game.
    if (PatternManager::Current() != mode) GiveUp("The colony was founded in another mode");
}

void Player::SetSpeed(int speed) {
    // Reads the speed before each press, so nothing is pressed when it is right already. That
    // matters for the pause, where one press too many could set the clock going again.
    for (int attempt = 0; RoundToInt(TheGame::Get()->GetSpeedMultiplier()) != speed; ++attempt) {
        if (attempt == kAttempts) GiveUp(fmt::format("The clock will not take the speed {}", speed));
        // The pause is by its key, since the trader's window may open over the button at any moment.
        speed == 0 ? Press(Key::Space) : Click(Label::Icon(fmt::format("ui/speed_{}", speed)));
        LeaveUnwantedTrade();
    }
}

// Someone who was sent to the trader, and rested on the way, has got there after all.
void Player::LeaveUnwantedTrade() {
    if (ShopPanel::IsAnyVisible()) LeaveMarket(*ShopPanel::Get());
}

void Player::PassHours(float hours, const std::function<bool()>& enough) {
    constexpr float kSecondsAnHour = 25;  // four times what it takes
    // The end is fixed once, so a visit to the trader that breaks the wait does not lengthen it.
    const float end = TheGame::Get()->GetTimestamp() + hours;
    const auto over = [&] { return TheGame::Get()->GetTimestamp() >= end || (enough && enough()); };
    const auto interrupted = [&] { return ShopPanel::IsAnyVisible() || over(); };
    do {
        // Set anew in each round, because leaving the trader stops the clock.
        SetSpeed(kFullSpeed);
        // The limit is in real seconds: 6 hours may take (6 + 1) * 25 = 175. The extra hour gives
        // very short waits some slack.
        WaitUntil(fmt::format("{} hours to pass", hours), interrupted, (hours + 1) * kSecondsAnHour);
        LeaveUnwantedTrade();
    } while (!over());
    SetSpeed(0);
}

void Player::OnPassingMessage() {
    const EventManager& story = *EventManager::Get();
    // Messages that no test waits for are passed over here. Erasing at once also means that a
    // scene is photographed only the first time.
    if (std::erase(scenes, story.GetCurrent()->id) == 0) return;
    // A copy, since the story may have moved on by the time the text is typed out.
    const std::string name = story.GetCurrent()->id;
    const bool read_before = std::exchange(reads_dialogue, true);
    WaitUntil("the message to be typed out", [] { return DialoguePanel::Get()->IsTextAnimCompleted(); });
    Shot(name);
    reads_dialogue = read_before;
}

// Asks the game what lies under the mouse, so anything standing in front of the point is what
// comes back.
const Selectable* Player::PointAt(Vector3 point) {
    MoveMouse(Reveal(point));
    return TheControls::Get()->GetClickedSelect();
}

// Tries nine points of the body, the centre first, and returns the first that nothing else covers.
// The steps stay at 0.7 of the half size to keep off the edges: a half width of 2 tries 0, 1.4 and
// -1.4. Without a collider there is only the object's own position to try.
std::optional<Vector3> Player::FindHandle(const Selectable& object) {
    const Collider* body = object.GetComponent<Collider>();
    const Bounds box = body ? body->GetBounds() : Bounds{};
    const Vector3 centre = body ? box.Center() : object.Position();
    const Vector3 half = box.Extents() * 0.7f;
    for (const float y : {0.0f, half.y, -half.y}) {
        for (const float x : {0.0f, half.x, -half.x}) {
            const Vector3 point = centre + Vector3{x, y, 0};
            if (PointAt(point) == &object) return point;
        }
    }
    return std::nullopt;
}

bool Player::TrySelect(const Selectable& object) {
    const Ref<const Selectable> target = &object;
    Unselect();
    // Unselecting takes time, in which the object may have gone.
    if (!target) return false;
    const Vector3 foot = object.Position();
    // With no free point it clicks at the foot all the same, and lets the check below decide.
    ClickAt(FindHandle(object).value_or(foot));
    return target && target->IsSelected();
}

// False means that the object has gone or is no longer active, which callers take as nothing left
// to do. One that is there but cannot be clicked ends the test instead.
bool Player::Select(const Selectable& object) {
    const Ref<const Selectable> target = &object;
    for (int attempt = 0; target && target->Object().IsActive() && !target->IsRemoved(); ++attempt) {
        if (object.IsSelected() || TrySelect(object)) return true;
        if (attempt == kAttempts) GiveUp(fmt::format("Cannot click on \"{}\"", object.Object().name));
        // Each attempt turns another 100 degrees: 0, 100, 200, 300, then 400, which is 40. So
        // later tries fall between the earlier ones instead of repeating them.
        const Vector3 aside =
            object.Position() + Quaternion::Yaw(100.0f * static_cast<float>(attempt)) * Vector3{0, 0, 9};
        if (Selectable::IsColonistSelected()) {
            // Whoever stands beside it takes the click, and has to make way.
            ClickGround(aside);
            Unselect();
            // The clock has to run for a moment, or the colonist would never take the step aside.
            SetSpeed(1);
            Wait(1);
            SetSpeed(0);
        } else {
            PanTo(aside);  // what hides it does not from every side
        }
    }
    return false;
}

void Player::Unselect() {
    if (Selectable::GetSelectionCount() == 0) return;
    Click(Label::Icon("bar/unselect"));
    Wait(kWindowFade);
}

void Player::ClickGround(Vector3 place) {
    // Moves the spot on in small steps until the mouse is over nothing that can be selected, so
    // that the click reaches the ground.
    Vector3 spot = Terrain::Get()->OnGround(place);
    while (PointAt(spot)) spot = Terrain::Get()->OnGround(spot + Vector3{0.5f, 0, -1});
    ClickAt(spot);
}

Colonist* Player::SelectColonist(Vector3 place, const std::function<bool(const Colonist&)>& fit) {
    // Held as Ref, because trying to select one colonist takes time in which another may die.
    std::vector<Ref<Colonist>> candidates;
    for (Colonist* colonist : Colonist::GetAll()) {
        if (!colonist->IsDead() && (!fit || fit(*colonist))) candidates.emplace_back(colonist);
    }
    // The nearest comes first, and the others follow in case that one cannot be clicked.
    std::ranges::stable_sort(candidates, {},
                             [place](const Colonist* one) { return Distance(one->Position(), place); });
    for (const Ref<Colonist>& colonist : candidates) {
        if (colonist && TrySelect(*colonist->GetComponent<Selectable>())) return colonist;
    }
    Unselect();
    return nullptr;
}

Colonist* Player::Send(const Selectable& target, const std::function<bool(const Colonist&)>& fit) {
    const Ref<const Selectable> goal = &target;
    Colonist* colonist = SelectColonist(target.Position(), fit);
    // Looked for only after the colonist is selected, since by then the view may have moved or the
    // target gone.
    const std::optional<Vector3> handle = colonist && goal ? FindHandle(target) : std::nullopt;
    if (handle) ClickAt(*handle);
    Unselect();
    // None when the order was never given, even if a colonist had been selected for it.
    return handle ? colonist : nullptr;
}

Construction& Player::Found(std::string_view kind, Vector3 wish) {
    Construction& ghost = ChooseBuilding(kind);
    const Buildable& placing = *ghost.GetBuildable();
    const Vector3 size = ghost.GetComponent<Collider>()->GetBounds().Size();
    // The last word is the ghost's, held over the spot.
    const auto fits = [&](Vector3 spot) {
        // The ghost follows the mouse and needs a couple of frames to catch up before its answer
        // counts for this spot.
        MoveMouse(Reveal(spot));
        WaitFrames(2);
        return placing.CheckIfCanBuild();
    };
    // A building that snaps into place is tried at the wish alone, with no search around it.
    const std::optional<Vector3> plot =
        placing.IsSnap() ? wish : Survey::FindPlot(wish, std::max(size.x, size.z), fits);
    // Asks once more, which also brings the mouse and the ghost back to the chosen plot before the
    // click.
    if (plot && fits(*plot)) ClickAt(*plot);
    if (ghost.IsBuildMode()) GiveUp(fmt::format("There is no room for a {}", kind));
    return ghost;
}

void Player::SetWorkers(const Workable& place, int workers) {
    // A place that has gone is passed over without a complaint.
    if (place.GetWorkerAmount() == workers || !Select(*place.GetSelectable())) return;
    // Counted only now, since the story may close the zones while the player is making way to click.
    const int change = workers - place.GetWorkerAmount();
    // The panel moves one worker a click: from 3 to 1 is a change of -2, so two clicks on the
    // minus.
    for (int click = 0; click < std::abs(change); ++click)
        Click(Label::Icon(change > 0 ? "ui/plus" : "ui/minus").In(PanelOf(place)));
    if (place.GetWorkerAmount() != workers)
        GiveUp(fmt::format("The panel will not take {} workers", workers));
    Unselect();
}

void Player::SetRecipe(const Factory& workshop, const CraftData& recipe) {
    if (workshop.GetSelected() == &recipe || !Select(*workshop.GetSelectable())) return;
    // Looks among the recipes only, since the same title may stand elsewhere in the panel.
    Click(Named(recipe).In(*FactoryPanel::Get()->Object().FindChild("Recipes")));
    if (workshop.GetSelected() != &recipe) GiveUp(fmt::format("The workshop will not make {}", recipe.id));
    Unselect();
}

Zone& Player::LayZone(const ItemData& good) {
    const std::vector<Gatherable*> sources = Survey::WildSources(&good);
    if (sources.empty()) GiveUp(fmt::format("There is no {} to gather", good.id));
    const Vector3 source = sources.front()->Position();
    // The centre is a free plot near the source, or the source itself if there is none.
    const Vector3 centre = Survey::FindPlot(source, 0).value_or(source);
    Reveal(centre);
    Click(Label::Icon("bar/zone"));
    Zone& zone = *TheControls::Get()->GetGhost()->GetComponent<Zone>();
    MoveMouse(Reveal(centre));

    // Short frames, for small steps.
    const float usual_frame = std::exchange(frame_time, kFrame);
    // The zone has to reach the source even when its centre had to move away: at a distance of 18
    // the radius becomes 20, and at 5 it stays at 15.
    const float radius = std::max(kZoneRadius, Distance(centre, source) + 2);
    while (zone.GetSize() < radius) TurnWheel(-1);
    frame_time = usual_frame;
    ClickAt(centre);
    // Still building means that the click did not put the zone down.
    if (zone.GetBuildable()->IsBuilding()) GiveUp(fmt::format("Cannot lay a zone for {}", good.id));
    // A new zone is not yet bound to a good, and the choice in its panel settles which one it is
    // for.
    Click(Named(good).In(*ZonePanel::Get()));
    Unselect();
    return zone;
}

void Player::RemoveZone(const Zone& zone) {
    if (!Select(*zone.GetSelectable())) return;
    Click({"Remove zone", "移除采集区"});
    Wait(kWindowFade);
}

void Player::Research(std::string_view tech) {
    const TechData& subject = *TechData::Get(tech);
    const TechPanel& window = *TechPanel::Get();
    Click(Label::Icon("bar/tech").In(*MainBar::Get()));
    // The tech is shown under one of two tabs, and its group tells which.
    Click(subject.HasGroup("tech_basic") ? Label("Crafts", "基础科技") : Label("Sciences", "高级科技"));
    Click(Named(subject).In(*window.Object().FindChild("Grids")));
    Click({"Begin research", "开始研究"});
    if (!TechManager::IsTechStarted(&subject)) GiveUp(fmt::format("The study of {} did not begin", tech));
    Close(window);
}

const WarePanel& Player::OpenMarket() {
    // With a bazaar standing, trade goes through its own panel and nobody has to walk.
    if (const Construction* bazaar = Survey::Standing("bazzar")) {
        Select(*bazaar->GetComponent<Selectable>());
        Click(Label("Trading", "进行交易").In(*InfoPanel::Get()));
        return *ExchangePanel::Get();
    }
    // Whoever is sent may lie down to rest on the way.
    const Construction& post = *Survey::Standing("trading_post");
    for (int attempt = 0; !ShopPanel::IsAnyVisible(); ++attempt) {
        if (attempt == kAttempts) GiveUp("Nobody reaches the trading post");
        // After a failed try an hour goes by, so that whoever was resting or busy may be free
        // again.
        if (attempt > 0) PassHours(1);
        SetSpeed(0);
        const Ref<Colonist> customer = Send(*post.GetComponent<Selectable>());
        // Ends the wait on success, but also when nobody could be sent or the colonist has turned
        // to something else, so that the next attempt need not wait out the whole limit.
        const auto settled = [&] {
            return ShopPanel::IsAnyVisible() || !customer ||
                   customer->GetActionTarget() != post.GetInteractable();
        };
        Press(Key::Digit3);  // not the button, which the window may cover at any moment
        WaitUntil("the walk to the trader", settled, kLongestWalk);
    }
    return *ShopPanel::Get();
}

void Player::Trade(std::span<const ItemSet> sales, std::span<const ItemSet> purchases) {
    const WarePanel& window = OpenMarket();
    // Sales go first, so that their takings can help to pay for the purchases.
    for (const ItemSet& goods : sales) Deal(window, "Stock", goods, {"SELL", "售卖"});
    for (const ItemSet& goods : purchases) Deal(window, "Wares", goods, {"BUY", "购买"});
    LeaveMarket(window);
}

void Player::LeaveMarket(const WarePanel& window) {
    // Taken before the window closes, while it still knows who is trading.
    const Ref<Character> customer = window.GetCharacter();
    Close(window);
    SetSpeed(0);
    // Or it would stand at the counter until it has to rest.
    if (customer && TrySelect(*customer->GetComponent<Selectable>())) ClickGround(customer->Position());
    Unselect();
}

void Player::Deal(const Component& window, const char* shelf, const ItemSet& goods, const Label& button) {
    const Label ware = Label::Icon("items/" + goods.item->id).In(*window.Object().FindChild(shelf));
    Wait(kWindowFade);
    // Goods that are not on the shelf are skipped in silence, so a caller who needs the deal has
    // to check the stock afterwards.
    if (!Sees(ware)) return;
    Click(ware);
    const Label more = Label::Icon("ui/plus").In(window);
    // Starts from 1 and counts ten for each click. A quantity of 21 takes two clicks and is met
    // exactly, while 25 takes three and comes to 31. It stops early once the button takes no more
    // clicks.
    for (int amount = 1; amount < goods.quantity && CanClick(more); amount += kTradeStep) Click(more);
    Wait(kWindowFade);
    // The button may refuse the deal, and then nothing is traded and the test goes on.
    if (CanClick(button)) Click(button);
}

// Needs a barrack that stands already. Each click asks for one soldier, and whether they were
// taken on is left to the caller to find out.
void Player::Recruit(std::string_view unit, int count) {
    const BarrackPanel& window = *BarrackPanel::Get();
    Select(*Survey::Standing("barrack")->GetComponent<Selectable>());
    Click(Label("Recruit soldiers", "招募士兵").In(*InfoPanel::Get()));
    Click(Label::Icon(fmt::format("model:portrait_{}", unit)).In(*window.Object().FindChild("Recruits")));
    for (int recruit = 0; recruit < count; ++recruit) Click({"RECRUIT", "招募"});
    Close(window);
    Unselect();
}

void Player::Close(const Component& window) {
    Click(Label::Icon("ui/close").In(window));
    // Waits for the window to fade, or it could still catch the next click.
    Wait(kWindowFade);
}

}  // namespace Marrowvale
