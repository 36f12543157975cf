/*
 * Plays the barracks, the army window, the world map and the raids by clicking what a player would
 * click. Each step is then checked twice, on the screen and in the state behind it: the
 * inventories, the save and the map's relations. The fixture's helpers set the scene by granting
 * goods and creating soldiers directly, so that a test spends its clicks only on what it is about.
 * Most tests depend on the order of their steps, since purse, ranks and relations carry over from
 * one step to the next. The long tests take whole armies through battle and home again, with
 * repeated tries because a single fight may be lost.
 */
#include <array>

#include <fmt/core.h>

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/barrack.h"
#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/soldier_attribute.h"
#include "army/soldiers/soldier_manager.h"
#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "events/dialogue/dialogue_message.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "interface/army/barrack_panel.h"
#include "interface/army/map_panel.h"
#include "interface/army/soldier_panel.h"
#include "interface/front/city_slot.h"
#include "interface/trade/shop_panel.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "play/interface/interface_playtest.h"
#include "support/full_disk.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "world/construction/construction.h"

namespace Marrowvale {
namespace {

constexpr Vector3 kBarrackSite{0, 0, -18};

class Army : public Interface {
protected:
    // Counts the soldiers on the barracks' books, while Soldier::CountPopulation counts those in
    // the scene. The tests compare both, since a recruit or a loss must show in each.
    static int Enrolled() { return BarrackInventory::GetGlobal()->CountItems(); }
    static MapManager& Map() { return *MapManager::Get(); }
    // The search is limited to one side of the window, because the same unit can have a portrait
    // among the recruits and another in the roster.
    static Label Portrait(const char* side, const std::string& unit) {
        return Label::Icon("model:portrait_" + unit).In(*BarrackPanel::Get()->Object().FindChild(side));
    }
    /// Sends a colonist to new barracks, with the money for a few spearmen and archers.
    const BarrackPanel& OpenBarracks() {
        const Vector3 site = Raise("barrack", kBarrackSite).Position();
        SaveData::Get()->CompleteTech("tech_archery", 1);
        Grant("coin", 1000);
        Grant("plank", 40);
        // The click on the building is an order to the selected colonist, so he must be selected
        // first. The window opens only when he has got there, hence the wait.
        SelectColonist();
        ClickAt(site);
        WaitUntil("the barrack's window", BarrackPanel::IsAnyVisible);
        return *BarrackPanel::Get();
    }
    static float Hour() { return SaveData::Get()->day_time; }

    /// In a line, south of the flag.
    static void Muster(const std::vector<std::string_view>& units) {
        // Soldiers are created directly, two units apart along x, so no coin is spent and neither
        // tech nor room in the barracks is asked for.
        Vector3 place = Standing("pioneer_flag").Position() + Vector3{-6, 0, -11};
        for (const std::string_view unit : units) {
            MVObject::Create(SoldierData::Get(unit), place);
            place.x += 2;
        }
    }
    // Needs a barrack standing. No two soldiers may be within 0.7 of each other, and none within 5
    // of the building, which catches recruits left in a heap at its door.
    static void ExpectRanks() {
        for (const Soldier* soldier : Soldier::GetAll()) {
            // Without this filter the nearest soldier found would be the man himself, at distance
            // 0.
            const auto is_other = [soldier](const Soldier& other) { return &other != soldier; };
            EXPECT_FALSE(FindNearest(Soldier::GetAll(), soldier->Position(), 0.7f, is_other));
            EXPECT_GT(Distance(soldier->Position(), Standing("barrack").Position()), 5);
        }
    }
    /// Recruits the largest army that the barracks hold, in place of the one that there is, and raids `city`
    /// until it wins or has tried `tries` times, as a player would: first with the best of every arm holding
    /// behind him, then with it charging, then with mounted bowmen charging, and so on. Each victory is
    /// pictured.
    bool RaidUntilWon(const CityData& city, int tries) {
        struct Plan {
            std::vector<std::string> kinds;
            bool charge = false;
        };
        const std::vector<std::string> mixed = {"ghulam", "archer", "lancer", "horse_archer"};
        const std::array<Plan, 3> plans = {Plan{mixed, false}, Plan{mixed, true},
                                           Plan{{"horse_archer"}, true}};
        for (int attempt = 0; attempt < tries; ++attempt) {
            // The plans take turns: with 6 tries, attempts 0 and 3 hold, 1 and 4 charge with every
            // arm, and 2 and 5 charge with mounted bowmen alone.
            const Plan& plan = plans[static_cast<std::size_t>(attempt) % plans.size()];
            // The loop walks a copy, because each kill takes a soldier off the live list.
            for (Soldier* soldier : Soldier::GetAll().Copy()) soldier->Kill();
            WaitFrames(2);
            // The limit on barracks times the places in one house. The first house is read for its
            // capacity, so at least one must have been raised before this is called.
            const int most =
                ConstructionData::Get("barrack")->build_limit * BarrackHouse::GetAll()[0]->soldier_population;
            const Vector3 corner = Standing("pioneer_flag").Position() + Vector3{-12, 0, -12};
            for (int i = 0; i < most; ++i) {
                // Kinds are dealt out in turn. With four kinds, soldier 25 is of kind 1, an
                // archer.
                const std::string& kind = plan.kinds[static_cast<std::size_t>(i) % plan.kinds.size()];
                // Rows of twelve, two units apart. Soldier 25 stands in column 1 of row 2, at x +
                // 2 and z - 4. The division by 12 is done on integers, so a whole row shares one
                // z.
                MVObject::Create(SoldierData::Get(kind),
                                 corner + Vector3{i % 12 * 2.0f, 0, -(i / 12) * 2.0f});
            }
            WaitFrames(2);
            // Every created soldier must be on the books, or the city would be tried with a
            // smaller army than intended.
            EXPECT_EQ(Enrolled(), most);
            PickCity(city);
            Click({"Raid", "劫掠"});
            Click({"March", "出征"});
            WaitFor({"Enter", "进入"}, 30);
            Click({"Enter", "进入"});
            WaitForScene(city.BattleSceneName);
            if (plan.charge) {
                // Orders go to the whole army until a division is picked. Its formation is
                // disbanded first, then it is told to charge.
                Press(Key::Digit0);
                Press(Key::F3);
            }
            const Label home("Return Home", "返回聚落");
            WaitFor(home, 400);
            // The button home appears after a defeat as well, so the outcome is read from the
            // title before the click leaves the field.
            const bool won = Sees({"Victory", "胜利"});
            if (won) Shot("victory-" + city.id);
            const std::string colony = ArmyManager::originCity->ColonySceneName;
            Click(home);
            WaitForScene(colony);
            Wait(1);
            // Loot is offered only when there is some. Collecting it closes the offer, which would
            // otherwise lie over the map on the next raid.
            if (Sees({"Collect All", "全部收取"})) Click({"Collect All", "全部收取"});
            if (won) return true;
        }
        return false;
    }
    void PickCity(const CityData& city) {
        // The button is clicked only while the map is hidden, so a test may pick one city after
        // another on the same open map.
        if (!MapPanel::Get()->IsVisible()) Click({"World", "地图"});
        Click(Label::Icon("cities/" + city.id).In(*MapPanel::Get()->Object().FindChild("Map")).Nth(0));
    }
    /// The dialog must be open, and the gift chosen.
    void SendGift(const std::string& count) {
        const auto& field = *MapPanel::Get()->gifiCountInput;
        // The field has no label of its own, so it is found by the text it holds at that moment.
        // That text must be read afresh for each use.
        TypeInto(Label::Exactly(field.GetText()).In(field), count);
        Click({"Send", "送出"});
    }
};

TEST_F(Army, RecruitsUpToTheCapAndNeverOnCredit) {
    const BarrackPanel& window = *BarrackPanel::Get();
    const Vector3 site = Raise("barrack", kBarrackSite).Position();
    SaveData::Get()->CompleteTech("tech_archery", 1);
    SaveData::Get()->CompleteTech("tech_horsemanship", 1);
    // Granting the difference sets the purse to exactly 59, whatever the colony began with: one
    // coin short of a spearman's 60.
    Grant("coin", 59 - Held("coin"));
    SelectColonist();
    ClickAt(site);
    WaitUntil("the barrack's window", BarrackPanel::IsAnyVisible);
    EXPECT_TRUE(TheGame::Get()->IsPaused());
    Shot("barracks");

    const Label recruit("RECRUIT", "招募");
    Click(Portrait("Recruits", "spearman"));
    EXPECT_TRUE(Sees(Label::Exactly("59/60")));
    EXPECT_FALSE(CanClick(recruit));
    // Calls the handler directly, past the disabled button. The purchase itself must refuse a man
    // who cannot be paid for.
    BarrackPanel::Get()->OnClickBuy();
    EXPECT_EQ(Enrolled(), 0);

    Grant("coin", 1000 - Held("coin"));
    Grant("plank", 40);
    const int wood = Held("wood");
    for (int i = 0; i < 8; ++i) Click(recruit);
    // A spearman costs 20 wood besides his 60 coins, so eight take 160.
    EXPECT_EQ(Held("wood"), wood - 8 * 20);
    EXPECT_FALSE(Sees(Portrait("Recruits", "horse_archer")));
    Click(Portrait("Recruits", "archer"));
    for (int i = 0; i < 3; ++i) Click(recruit);
    EXPECT_TRUE(Sees(Portrait("Recruits", "horse_archer"))) << "the first archer unlocks him";
    Shot("recruiting");
    Click(recruit);
    // Eight spearmen at 60 and four archers at 80 cost 800, which leaves 200 coins. The button is
    // off below although money remains, with all 12 places taken.
    EXPECT_EQ(Held("coin"), 1000 - 8 * 60 - 4 * 80);
    EXPECT_FALSE(CanClick(recruit));
    EXPECT_TRUE(Sees(Label::Exactly("12/12")));

    Click(Portrait("Roster", "spearman"));
    Shot("full");
    const int coin = Held("coin");
    Click({"REPATRIATE", "遣返"});
    WaitFrames(2);
    EXPECT_EQ(Held("coin"), coin + 30) << "half of what he cost";
    // His leaving has to show in three places: the books, the scene and the save. One that lagged
    // behind would bring him back, or keep his place taken.
    EXPECT_EQ(Enrolled(), 11);
    EXPECT_EQ(Soldier::CountPopulation(), 11) << "he leaves the colony";
    EXPECT_EQ(SaveData::Get()->soldiers.size(), 11U) << "and the saved game";
    EXPECT_TRUE(Sees(Label::Exactly("11/12")));
    Shot("repatriated");
    Click(Portrait("Recruits", "spearman"));
    Click(recruit);
    EXPECT_TRUE(Sees(Label::Exactly("12/12"))) << "his place is free again";
    Close(window);
    EXPECT_FALSE(TheGame::Get()->IsPaused());
    EXPECT_EQ(Soldier::CountPopulation(), 12);
    // The camera goes to the recruits, and they get two and a half seconds to move from the door
    // into their ranks before these are checked.
    PanTo(Soldier::GetAll()[0]->Position());
    Wait(2.5f);
    ExpectRanks();
    Shot("recruits");
    Soldier::GetAll()[0]->Kill();
    // A death frees a place just as a dismissal does, so buying is allowed again.
    EXPECT_TRUE(BarrackPanel::CanBuy()) << "the fallen make room";
}

// A warning that opens by itself as the player recruits takes none of the hurried clicks that were meant for
// the barracks, is read before it goes, and leaves the barracks as they were, holding play.
TEST_F(Army, AWarningOverTheBarracksTakesNoHurriedClickAndIsReadBeforeItGoes) {
    const BarrackPanel& window = OpenBarracks();
    const Label recruit("RECRUIT", "招募");
    Click(Portrait("Recruits", "archer"));
    Click(recruit);
    reads_dialogue = true;
    const DialoguePanel& warning = *DialoguePanel::Get();
    // The words stand for the page on show: an unchanged text means that no page was closed. With
    // no message there is an empty text and no null to follow.
    const auto words = [] {
        const DialogueMessage* said = EventManager::Get()->GetCurrentMessage();
        return said ? said->GetText() : "";
    };
    // The warning is fired by hand while the barracks are open, in place of a real attack.
    EventTrigger::Get("hostile_attack")->TriggerImmediately();
    WaitUntil("the warning", [&] { return warning.IsVisible(); });
    const std::string first = words();
    const Label ok = Label("OK", "好的").In(warning);
    // Two quick clicks, as from someone still recruiting. They must neither turn the page nor
    // finish its text, and must not reach the button beneath.
    ClickTwice(ok);
    EXPECT_EQ(words(), first) << "it is not closed unread";
    EXPECT_FALSE(warning.IsTextAnimCompleted()) << "nor hurried";
    EXPECT_EQ(Enrolled(), 1);

    // A deliberate click first completes the text that is still being written out. Only the next
    // one closes the page.
    Click(ok);
    EXPECT_EQ(words(), first);
    EXPECT_TRUE(warning.IsTextAnimCompleted()) << "the whole warning shows";
    Shot("warning_over_barracks");
    Click(ok);
    WaitUntil(
        "the warning to go", [&] { return !warning.Object().IsActive(); }, 3);
    // The hour is noted once the warning has gone. That it is the same a second later shows that
    // closing the warning did not release the pause which the barracks hold.
    const float hour = Hour();
    Wait(1);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(Hour(), hour) << "the barracks still hold play";
    Click(Portrait("Recruits", "spearman"));
    Click(recruit);
    // One archer and one spearman: the clicks on the warning bought nobody.
    EXPECT_EQ(BarrackInventory::GetGlobal()->CountItem(ItemData::Get("archer")), 1);
    EXPECT_EQ(BarrackInventory::GetGlobal()->CountItem(ItemData::Get("spearman")), 1);
    Close(window);
    Wait(1);
    EXPECT_GT(Hour(), hour);
}

TEST_F(Army, IsListedCuredAndPaidWithALoadInBetween) {
    // The order matters, since the test speaks of soldiers by index: 0 is the lancer, 1 and 2 are
    // spearmen, 3 is the archer. Only the first three are wounded.
    Muster({"lancer", "spearman", "spearman", "archer"});
    WaitFrames(2);
    for (int i = 0; i < 3; ++i)
        Soldier::GetAll()[i]->GetAttributes()->SetAttribute(AttributeType::Health, 20);
    // Two herbs for three wounded, so the cure must run out before the last of them.
    Grant("food_herb", 2 - Held("food_herb"));
    Grant("barley", 15);
    SaveGame();
    LoadGame();

    Click({"Army", "军队"});
    const SoldierPanel& window = *SoldierPanel::Get();
    // A lancer's daily pay is 220 / 8, which integer division makes 27.
    WaitFor(Label::Exactly("27").Beside(Label::Icon("model:portrait_lancer")).In(window));
    EXPECT_TRUE(Sees(Label::Exactly("4").Beside(Label::Icon("groups/soldier")).In(window)));
    Shot("overview");
    Click({"Cure All", "全部治疗"});
    const auto health = [](int i) {
        return Soldier::GetAll()[i]->GetAttributes()->GetAttributeValue(AttributeType::Health);
    };
    // The herbs went to soldiers 0 and 1, so soldier 2 still has the 20 that he was given.
    EXPECT_GT(health(1), 20);
    EXPECT_EQ(health(2), 20);
    Close(window);

    // The pay of the four: 27 for the lancer, 12 for the two spearmen and 8 for the archer, 47 in
    // all. The purse is then set to 57, enough for one night but not for two.
    const int wages = 220 / 8 + 2 * 60 / 10 + 80 / 10;
    Grant("coin", wages + 10 - Held("coin"));
    PassMidnight();
    EXPECT_EQ(Held("coin"), 10);
    EXPECT_EQ(Held("barley"), 5);
    // The first night is covered, so no shortage may be reported. This also makes sure that the
    // messages awaited at the end come from the second night.
    EXPECT_FALSE(Sees(Label::Containing("the soldiers.", "士兵消耗")));

    // A load after payday must not collect the wages again.
    SaveGame();
    LoadGame();
    EXPECT_EQ(Held("coin"), 10);
    PassMidnight();
    // Ten coins cannot meet wages of 47. What there is gets taken, the purse stops at 0 and does
    // not go below, and both shortages are reported.
    EXPECT_EQ(Held("coin"), 0);
    WaitFor({"Too little coin to pay the soldiers.", "士兵消耗金币不够"});
    WaitFor({"Too little grain to feed the soldiers.", "士兵消耗小麦不够"});
    Shot("unpaid");
}

TEST_F(Army, LongBeatsOffTheWarBandOfAHostileCity) {
    Muster(
        {"spearman", "swordsman", "ghulam", "archer", "skirmisher", "camel_rider", "lancer", "horse_archer"});
    Grant("coin", 500);
    Grant("food_date", 2000);
    PanTo(Soldier::GetAll()[4]->Position());
    TurnWheel(3);
    Wait(1);
    Shot("on-parade");

    Map().AddWar(ArmyManager::originCity, CityData::Get("basra"));
    PassMidnight();
    // Finds the enemy nearest to the first soldier. The result is used without a check, so it may
    // be called only while a soldier lives and an enemy is within 500.
    const auto raider = [] {
        return Destructible::GetNearest(AttackTeam::Enemy, Soldier::GetAll()[0]->Position(), 500);
    };
    // Waiting for the tag first makes sure that there is a raider to look up in the wait for
    // blows.
    WaitUntil("the war band", [] { return Scene::FindTagged("raider") != nullptr; });
    EXPECT_EQ(SaveEventData::Get()->GetTriggerCount("hostile_attack"), 1);
    WaitUntil(
        "the first blows", [&] { return raider()->GetHP() < raider()->GetMaxHP(); }, 60);
    PanTo(raider()->Position());
    Shot("skirmish");
    frame_time = 0.1f;
    WaitUntil(
        "the last raider to fall", [] { return !Scene::FindTagged("raider"); }, 180);
    // At least half of the eight must survive, and no colonist may be lost.
    EXPECT_GE(Enrolled(), 4);
    EXPECT_EQ(Colonist::CountPopulation(), 6);
    WaitFor(Label::Containing("Successfully defeated the enemy", "成功击败敌人"));
    // The fight calls the colonists away from their work, so one of them seen working shows that
    // the alarm is over.
    WaitUntil("the colonists to work again", [] {
        return FindFirst(Colonist::GetAll(), [](const Colonist& one) { return one.IsWorking(); });
    });
}

TEST_F(Army, GiftsWinAnAllianceAMarketAndPeace) {
    const CityData& damascus = *CityData::Get("damascus");
    // Read from the item's data, so the sums below follow the silk's worth if it is changed.
    const int worth = ItemUseData::Get("silk")->gift;
    PickCity(damascus);
    Click({"Send a gift", "赠礼"});
    EXPECT_TRUE(Sees(Label::Containing("You hold nothing", "你手中没有")));
    EXPECT_FALSE(CanClick({"Send", "送出"})) << "with nothing to give";
    Shot("nothing-to-give");
    Click({"Cancel", "取消"});
    Close(*MapPanel::Get());
    Grant("silk", 300);
    Grant("carpet", 4);
    Grant("perfume", 9);
    Map().AddAlly(&damascus, CityData::Get("aleppo"));
    // Written straight into the list by its id, unlike the wars made through AddWar with a city's
    // data.
    Map().GetWaring(&damascus).emplace_back("atlantis");
    Map().AddWar(ArmyManager::originCity, &damascus);
    for (const char* foe : {"cairo", "basra", "mosul", "isfahan", "nishapur"})
        Map().AddWar(CityData::Get(foe), &damascus);
    // Just below zero, so that peace is refused now and a small gift can turn the scales later.
    Map().AddCityRelationship(&damascus, -1);

    Click({"World", "地图"});
    Wait(0.3f);
    Shot("world");
    PickCity(*ArmyManager::originCity);
    // One's own city takes no gifts.
    EXPECT_FALSE(Sees({"Send a gift", "赠礼"}));
    PickCity(damascus);
    EXPECT_FALSE(Sees({"Trade", "贸易"}) || Sees({"Conquer", "攻占"}));
    Shot("at-war");
    Click({"Sue for peace", "求和"});
    Shot("peace-refused");
    Click({"So be it", "知道了"});

    const MapPanel& map = *MapPanel::Get();
    const Label choose("Choose a gift first.", "请先选择礼物。");
    const Label too_few("You have too few.", "持有数量不足。");
    const Label silk = Label::Icon("items/silk").In(*map.GiftItems);
    const auto gain = [&](const std::string& shown) {
        return Sees(Label::Exactly(shown).In(*map.gift_group));
    };
    const auto count_field = [&] {
        return Label::Exactly(map.gifiCountInput->GetText()).In(*map.gifiCountInput);
    };
    Click({"Send a gift", "赠礼"});
    Click({"Send", "送出"});
    EXPECT_TRUE(Sees(choose));
    TypeInto(count_field(), "2");
    EXPECT_TRUE(Sees(choose)) << "a warning stays until it is heeded";
    // A click on the chosen gift takes it back, so two leave nothing chosen and the gain reads +0.
    ClickTwice(silk);
    EXPECT_TRUE(gain("+0")) << "the second click takes the choice back";
    Click(silk);
    EXPECT_FALSE(Sees(choose));
    EXPECT_TRUE(gain(fmt::format("{:+}", 2 * worth)));
    // A negative count, none at all, and one more than the 300 held: each must be turned away
    // without spending silk, as the count further down confirms.
    for (const char* count : {"-5", "0", "301"}) SendGift(count);
    EXPECT_TRUE(Sees(too_few));
    Click(count_field());
    // The text changes but is still no count that can be met, so the warning has to stay.
    Type("0");
    EXPECT_TRUE(Sees(too_few));
    Shot("gift_warning");
    TypeInto(count_field(), "300");
    EXPECT_FALSE(Sees(too_few));
    // The preview is capped by the room left on the scale and not by the silk: from -1 to 100 is
    // 101 steps.
    EXPECT_TRUE(gain("+101")) << "relations that stand at -1 rise to 100 at the most";
    EXPECT_EQ(Held("silk"), 300);
    Shot("gifts");
    SendGift("3");
    EXPECT_EQ(Held("silk"), 297);
    // Three pieces raise relations by three times the worth, starting from -1.
    EXPECT_EQ(Map().GetCityRelationship(&damascus), 3 * worth - 1);

    // The same request that was refused before the gift now ends the war, and with peace the trade
    // button appears.
    Click({"Sue for peace", "求和"});
    EXPECT_FALSE(Map().IsWaring(ArmyManager::originCity, &damascus));
    Click({"Trade", "贸易"});
    Wait(0.3f);
    EXPECT_TRUE(TheGame::Get()->IsPaused());
    Shot("market");
    Close(*ShopPanel::Get());
    EXPECT_FALSE(TheGame::Get()->IsPaused());

    const Label ally("Form alliance", "结盟");
    EXPECT_FALSE(Sees(ally));
    // With the 4 held already this makes 2000000004, which still fits in an int of 32 bits, whose
    // largest value is 2147483647. The count is thus valid, while multiplying it by the worth
    // needs more room.
    Grant("carpet", 2'000'000'000);  // whose worth is past the largest integer
    Click({"Send a gift", "赠礼"});
    Click(Label::Icon("items/carpet").In(*MapPanel::Get()->GiftItems));
    SendGift("2000000000");
    Shot("friends");
    Click(ally);
    EXPECT_TRUE(Map().IsAlly(ArmyManager::originCity, &damascus));
    // Once the alliance stands it must not be offered again.
    EXPECT_FALSE(Sees(ally));
    Shot("allied");
}

// Wherever the colony was founded, the mark on its city keeps clear of every name and emblem on the map.
TEST_F(Army, TheWorldMapsNamesStandClearOfEachOtherWhereverHomeIs) {
    const MapPanel& window = *MapPanel::Get();
    SceneObject& map = *window.Object().FindChild("Map");
    const auto rect_of = [](const Component& part) { return Widget::Of(part.Object()).CanvasRect(); };
    // Rectangles that merely touch have an empty intersection and do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
    // A city's card says from where it is ruled, which is no man's name.
    const CityData& basra = *CityData::Get("basra");
    PickCity(basra);
    WaitFor(
        Label::Exactly(CityData::Get(Map().GetCityOwner(&basra))->GetTitle()).Beside({"Ruled from", "归属"}),
        2);
    Close(window);

    for (CityData* home : CityData::GetAll()) {
        SCOPED_TRACE(home->id);
        // The home city is changed before the map is opened, so that opening it places the mark
        // anew for this city.
        ArmyManager::originCity = home;
        Click({"World", "地图"});
        Wait(0.3f);
        std::vector<const Text*> names;
        for (const Text* text : map.GetComponentsInChildren<Text>()) {
            // Hidden texts keep a rectangle too, and would give false overlaps.
            if (Widget::Of(text->Object()).IsShown()) names.push_back(text);
        }
        // Guards the loops below: if few or no names were found, they would pass without having
        // compared anything.
        ASSERT_GT(names.size(), CityData::GetAll().size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Starting at i + 1 compares each pair once and no name with itself.
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_FALSE(overlap(rect_of(*names[i]), rect_of(*names[j])))
                    << names[i]->GetText() << " and " << names[j]->GetText();
            }
        }
        // The mark stands a little apart, not against the edge of a plate or an emblem, its own city's too.
        const Rect mark = Widget::Of(*window.home_mark).CanvasRect();
        // The mark's rectangle grown by 2 on each side. A name 1 unit away fails, one 3 units away
        // passes.
        const Rect around{mark.min - Vector2{2, 2}, mark.max + Vector2{2, 2}};
        for (const Text* name : names) {
            // The mark's own text is among the names, and would overlap itself.
            if (&name->Object() == window.home_mark.Get()) continue;
            EXPECT_FALSE(overlap(around, rect_of(*name))) << "the mark and " << name->GetText();
        }
        for (const CitySlot* city : map.GetComponentsInChildren<CitySlot>())
            EXPECT_FALSE(overlap(around, Widget::Of(city->icon->Object()).CanvasRect()))
                << "the emblem of " << city->GetCity()->id;
        if (home->id == "damascus" || home->id == "aleppo") Shot("world_home_" + home->id);
        Close(window);
    }
}

TEST_F(Army, MarchesOutOnlyOnceSavedAndIsHomeAgainAfterAQuit) {
    const CityData& basra = *CityData::Get("basra");
    const Label raid("Raid", "劫掠");
    const Label march("March", "出征");
    Raise("barrack", kBarrackSite);
    PickCity(basra);
    Click(raid);
    EXPECT_TRUE(Sees(Label::Containing("You have no soldiers", "没有一兵一卒")));
    EXPECT_TRUE(Sees(Label::Containing("Skirmisher ×10", "标枪手 ×10")));
    Shot("alone");
    Press(Key::Escape);
    EXPECT_FALSE(Sees({"Stay at home", "按兵不动"}));
    // Escape closes only the topmost window: the question goes and the map beneath stays.
    EXPECT_TRUE(MapPanel::Get()->IsVisible()) << "the question goes first";
    EXPECT_EQ(Map().GetCityRelationship(&basra), 0) << "nothing happens until the army marches";
    EXPECT_FALSE(ArmyManager::targetCity);

    Muster({"spearman", "spearman", "archer", "archer", "camel_rider"});
    // At two fifths of its full defence the city is not offered for a raid. The product is taken
    // before the division, so less is lost to rounding.
    SaveData::Get()->GetCity("mosul").defence = CityData::Get("mosul")->maxDefence * 2 / 5;
    PickCity(*CityData::Get("mosul"));
    EXPECT_FALSE(Sees(raid));
    PickCity(basra);
    Click(raid);
    EXPECT_TRUE(Sees(Label::Containing("Spearman ×2", "长矛兵 ×2")));
    EXPECT_FALSE(Sees(Label::Containing("You have no soldiers", "没有一兵一卒")));
    Shot("raid-question");
    Click({"Stay at home", "按兵不动"});
    Click(raid);
    {
        // The disk counts as full only within this block, so the departure fails to save while
        // every later save can succeed.
        const FullDisk full;
        Click(march);
    }
    // The failure must be logged and told to the player, and the five soldiers must still be on
    // the books.
    EXPECT_TRUE(Logged("Error Saving Data"));
    WaitFor(Label::Containing("stays at home", "未能出发"));
    Shot("not-saved");
    EXPECT_EQ(Enrolled(), 5);

    Click(raid);
    Click(march);
    Wait(0.5f);
    Shot("departure");
    // Now the save succeeded, so the army has left the books and the target is set.
    EXPECT_EQ(Enrolled(), 0);
    EXPECT_EQ(ArmyManager::targetCity, &basra);

    // Starting the colony again stands for a quit on the march. The game comes back from its save
    // with all five soldiers at home and the city's defence untouched.
    Start("Colony_Bagdad");
    Wait(4);
    ExpectRanks();
    EXPECT_EQ(Enrolled(), 5);
    EXPECT_EQ(Soldier::CountPopulation(), 5);
    EXPECT_EQ(SaveData::Get()->GetCity("basra").defence, CityData::Get("basra")->maxDefence);
    PanTo(Soldier::GetAll()[0]->Position());
    Shot("home-again");
}

constexpr int kTries = 6;  // each way twice

TEST_F(Army, LongEveryCityFallsToTheLargestArmyThatTheBarracksHold) {
    frame_time = 0.1f;
    Grant("food_date", 5000);
    Raise("barrack", kBarrackSite);
    for (const CityData* city : std::vector(CityData::GetAll())) {
        // The army cannot raid the city it comes from. That one is left to the next test, which
        // sets out from elsewhere.
        if (city == ArmyManager::originCity) continue;
        EXPECT_TRUE(RaidUntilWon(*city, kTries)) << city->id;
    }
}

TEST_F(Army, LongBaghdadFallsToAnArmyFromCairo) {
    frame_time = 0.1f;
    // The colony is changed before anything is granted or built, since the food and the barracks
    // belong to the colony in play.
    Start("Colony_Cairo");
    ASSERT_EQ(ArmyManager::originCity, CityData::Get("cairo"));
    const CityData& bagdad = *CityData::Get("bagdad");
    Grant("food_date", 5000);
    Raise("barrack", kBarrackSite);
    EXPECT_TRUE(RaidUntilWon(bagdad, kTries));
}

}  // namespace
}  // namespace Marrowvale
