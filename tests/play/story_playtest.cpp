/*
 * Plays the scripted events, lessons and quests through the interface, as a player would, and
 * checks what they do to stores, mood, workers and visitors. A test usually starts a colony, sets
 * day and hour in the live save data or triggers an event by hand, and then waits for messages by
 * the event's id. Counts are read before the choice or click that changes them, so the checks
 * compare differences and don't depend on what the colony began with. The last test visits every
 * colony scene and checks its regions instead.
 */
#include "core/data/custom_datas.h"
#include "core/data/quest_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/unique_id.h"
#include "events/custom_events.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "interface/trade/shop_panel.h"
#include "platform/nav/nav_mesh.h"
#include "platform/resource/resources.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_manager.h"
#include "units/creatures/npc.h"
#include "world/areas/pioneer_flag.h"
#include "world/areas/region.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

Label FeedThePilgrim() {
    return Label::Containing("Fill the pilgrim's bag", "把他的行囊装满");
}

class Story : public Playtest {
protected:
    /// A colony that has declined the lessons, at a later date.
    void StartOn(int day, float hour) {
        Start("Colony_Bagdad");
        // Set after the start here, whereas the test of the lessons sets it before, since it has
        // the prologue to read.
        reads_dialogue = true;
        SaveData::Get()->day = day;
        SaveData::Get()->day_time = hour;
    }

    /// Waits until a message of that event has been typed out.
    void Hear(std::string_view event, float limit = 15) {
        // The current message is checked first, because the event is dereferenced right after it.
        // The last condition holds the wait until the text has stopped running.
        const auto typed = [event] {
            const EventManager& story = *EventManager::Get();
            return story.GetCurrentMessage() && story.GetCurrent()->id == event &&
                   DialoguePanel::Get()->IsTextAnimCompleted();
        };
        WaitUntil(event, typed, limit);
    }
    // Looks for the button inside the dialogue panel only, so another button with the same text
    // can't be clicked by mistake. The shot is taken before the click, while the message still
    // shows.
    void Acknowledge(std::string_view event, std::string_view shot = {}) {
        Hear(event);
        if (!shot.empty()) Shot(shot);
        Click(Label("OK", "好的").In(*DialoguePanel::Get()));
    }
    // Dismisses the first message and waits for the event's next one, which leaves the choice on
    // screen for the test to make.
    void MeetThePilgrim() {
        StartOn(2, 13);
        Acknowledge("weary_pilgrim");
        Hear("weary_pilgrim");
    }

    static int Count(std::string_view item) { return Inventory::GetGlobal()->CountItem(ItemData::Get(item)); }
    static float Happiness() { return ColonistManager::GetAverageAttribute(AttributeType::Happiness); }
    static Vector3 Flag() { return PioneerFlag::GetMain()->Position(); }
    static void Do(std::string_view effect) {
        // A name with no definition, or with one that isn't a custom effect, throws here, so a
        // misspelt effect fails the test.
        dynamic_cast<CustomEffect&>(*Resources::DefinitionsNamed(effect).at(0)).DoEffect();
    }

    /// A harvest zone over the nearest trees.
    Zone& OpenZone(int workers) {
        return MarkZone(Gatherable::GetNearest(ItemData::Get("wood"), Flag(), 100)->Position(), workers);
    }

    /// Tries one after another, since some walk off or stand behind a building.
    const Colonist& PickColonist() {
        for (const Colonist* colonist : Colonist::GetAll()) {
            ClickAt(colonist->Position() + Vector3::Up());
            // The click may have hit something else, so the colonist returned is the one the game
            // reports as selected, not the one aimed at.
            if (Selectable::IsColonistSelected()) return *Colonist::GetAllSelected().front();
        }
        GiveUp("No colonist can be clicked");
    }
    /// Waits for the lesson that follows a finished quest.
    void Finish(std::string_view quest, std::string_view lesson) {
        const Label title = Label::Exactly(QuestData::Get(quest)->GetTitle());
        EXPECT_TRUE(QuestData::Get(quest)->IsStarted()) << quest;
        // A quest may have been fulfilled before this call, and then its title need not show any
        // more. Only an active one must be in sight.
        if (QuestData::Get(quest)->IsActive()) WaitFor(title, 3);
        // The long limit covers the work itself, such as walking, felling or building, since the
        // lesson comes only when that is done.
        Hear(lesson, 600);
        EXPECT_TRUE(QuestData::Get(quest)->IsCompleted()) << quest;
        Acknowledge(lesson, lesson);
        // Waits for the title to go, so that the next step doesn't start with the old quest still
        // in the strip.
        WaitUntil(
            "the quest to leave the strip", [&] { return !Sees(title); }, 3);
    }
};

TEST_F(Story, LongLessonsLeadFromTheFirstOrderToTheFirstSale) {
    reads_dialogue = true;
    // Long frames bring the long waits of this test to an end in fewer steps.
    frame_time = Time::kLongestFrame;
    Start("Colony_Bagdad");
    Acknowledge("prologue", "prologue");
    Acknowledge("free_opening", "charter");
    Hear("welcome");
    Shot("welcome");
    Click({"Show me, Yusuf.", "有劳你了，优素福。"});
    Acknowledge("lesson_orders", "lesson_orders");

    // The same colonist is used twice: for the walk to the lookout and as the point from which the
    // nearest tree is sought.
    const Colonist& worker = PickColonist();
    ClickAt(Region::Get("lookout")->Position() + Vector3::Right());
    Finish("give_an_order", "lesson_wood");
    // This lesson has a second message. Finish has dismissed the first.
    Acknowledge("lesson_wood");

    ClickAt(Gatherable::GetNearest(ItemData::Get("wood"), worker.Position(), 100)->Position() +
            Vector3::Up());
    Finish("gather_wood", "lesson_house");
    // Drops the selection before building, which is why a colonist is picked anew for the sale
    // further down.
    Click({"Unselect", "取消选择"});
    Build("house", Flag() + Vector3{-7, 0, -12});
    Finish("build_house", "lesson_water");
    Build("well", Flag() + Vector3{8, 0, -10});
    Finish("dig_well", "lesson_food");
    Build("orchard", Flag() + Vector3{3, 0, -17});
    Finish("plant_orchard", "lesson_workshop");

    Build("carpenter", Flag() + Vector3{-6, 0, -19});
    Finish("saw_planks", "lesson_trade");

    PickColonist();
    ClickAt(UniqueID::GetByID("start_trading_post")->Position());
    WaitUntil("the trader's window", ShopPanel::IsAnyVisible);
    const ShopPanel& shop = *ShopPanel::Get();
    // Planks are sought in the part named Stock only, as the same icon could show elsewhere in the
    // window.
    Click(Label::Icon("items/plank").In(*shop.Object().FindChild("Stock")));
    Click(Label::Icon("ui/plus").In(shop));
    Click({"SELL", "售卖"});
    Click(Label::Icon("ui/close").In(shop));
    Finish("first_sale", "lessons_over");
    Acknowledge("lessons_over");
    // The coins are awaited rather than checked at once, as they may arrive after the last message
    // is dismissed.
    WaitUntil("the steward's savings", [] { return Count("coin") >= 550; });
}

TEST_F(Story, FeedingThePilgrimEarnsHerbsAndGoodCheer) {
    MeetThePilgrim();
    Shot("choice");
    const int herbs = Count("food_herb");
    // Dates and bread are added up because the gift may come from either: 30 dates and 20 loaves
    // would leave 10 of both together.
    const int food = Count("food_date") + Count("food_bread");
    const float happiness = Happiness();
    Click(FeedThePilgrim());
    Acknowledge("weary_pilgrim.3.1", "thanks");
    WaitUntil("play to go on", EventManager::IsReady);
    EXPECT_EQ(Count("food_herb"), herbs + 25);
    EXPECT_EQ(Count("food_date") + Count("food_bread"), food - 40);
    // Only a lower bound, since mood can also shift by itself while the messages are read.
    EXPECT_GT(Happiness(), happiness + 2);

    EXPECT_EQ(NPC::GetAll().size(), 1u);
    // Moves the clock to late evening, when the visitor is expected to leave, instead of playing
    // through the day.
    SaveData::Get()->day_time = 22;
    WaitUntil("the pilgrim to move on", [] { return NPC::GetAll().empty(); });
}

TEST_F(Story, SendingThePilgrimAwayDampensSpirits) {
    MeetThePilgrim();
    const int herbs = Count("food_herb");
    const float happiness = Happiness();
    Click({"We have none to spare.", "我们也没有余粮。"});
    Acknowledge("weary_pilgrim.3.2", "regret");
    WaitUntil("play to go on", EventManager::IsReady);
    EXPECT_EQ(Count("food_herb"), herbs);
    // The tolerance absorbs small changes during the wait: from 60, anything between 49.5 and 50.5
    // passes.
    EXPECT_NEAR(Happiness(), happiness - 10, 0.5f);
}

TEST_F(Story, TheMerchantTradesWithWhoeverIsSentToHim) {
    StartOn(1, 12);
    EventTrigger::Get("twin_merchant")->Trigger();
    Acknowledge("twin_merchant", "arrival");
    // Taken after the arrival message, since the reference needs the merchant to be on the map
    // already.
    const NPC& merchant = *NPC::Get(NPCData::Get("merchant"));
    PickColonist();
    ClickAt(merchant.Position() + Vector3::Up());
    WaitUntil("his wares", ShopPanel::IsAnyVisible);
    const ShopPanel& shop = *ShopPanel::Get();
    const int coins = Count("coin");
    const int pots = Count("pottery");
    Click(Label::Icon("items/pottery").In(*shop.Object().FindChild("Wares")));
    Shot("wares");
    Click({"BUY", "购买"});
    EXPECT_EQ(Count("pottery"), pots + 1);
    // Asks only that something was paid, so the test holds whatever the price is.
    EXPECT_LT(Count("coin"), coins);
    Click(Label::Icon("ui/close").In(shop));
    WaitUntil("play to go on", EventManager::IsReady);
}

TEST_F(Story, AnEventSavedInTheMiddleIsToldAgain) {
    MeetThePilgrim();
    // Saved while the choice is open. After loading, the event must begin again from its first
    // message.
    SaveGame();
    LoadGame();
    Acknowledge("weary_pilgrim", "from-the-start");
    // Telling the event again must not bring a second pilgrim.
    EXPECT_EQ(NPC::GetAll().size(), 1u);
    Click(FeedThePilgrim());
    PassDialogue();
    Wait(1);
    EXPECT_TRUE(EventManager::IsReady());
    // The second telling belongs to the same trigger, so the count stays at 1.
    EXPECT_EQ(SaveEventData::Get()->GetTriggerCount("weary_pilgrim"), 1);
}

TEST_F(Story, ASandstormSpoilsTheStores) {
    StartOn(1, 12);
    const int water = Count("food_water");
    EventTrigger::Get("sandstorm")->Trigger();
    Acknowledge("sandstorm", "storm");
    // The storm has two messages, and the loss is checked after the second.
    Acknowledge("sandstorm");
    Wait(0.5f);
    // At least 100 must be gone. More is allowed, because the colony may drink in the meantime.
    EXPECT_LE(Count("food_water"), water - 100);
}

TEST_F(Story, LongAttackEndsWithEveryoneBackAtWork) {
    Start("Colony_Bagdad");
    Zone& zone = OpenZone(3);
    // Used before the raid and after it, so it refers to the zone itself and reads the number of
    // workers afresh at each call.
    const auto at_work = [&] { return zone.GetWorkable()->CountAssignedWorkers() == 3; };
    WaitUntil("three to work in the zone", at_work);
    Wait(3);

    reads_dialogue = true;
    // The day is set only now, with the three at work, so the raid has a running zone to
    // interrupt.
    SaveData::Get()->day = 6;
    SaveData::Get()->day_time = 10;
    Acknowledge("first_raid", "warning");
    Acknowledge("first_raid", "threat");
    Acknowledge("first_raid", "rally");
    // Gives the rally time to take hold: the old zone must then be switched off and have nobody
    // assigned.
    Wait(7);
    EXPECT_FALSE(zone.Object().IsActive());
    EXPECT_EQ(zone.GetWorkable()->CountAssignedWorkers(), 0);
    EXPECT_TRUE(Sees(Label::Exactly(QuestData::Get("hold_the_town")->GetTitle())));
    // A zone laid during the alarm has no earlier state to go back to. Its 2 workers, set after
    // one step, must still be wanted when peace returns.
    const Zone& laid_since = *Zone::Create(ZoneType::Harvest, Flag() + Vector3{0, 0, -20}, 1);
    Step();
    laid_since.GetWorkable()->SetWorkerAmount(2);

    frame_time = Time::kLongestFrame;
    WaitUntil("the bandits to reach the town", [] { return Region::Get("town")->IsActivated(); });
    PanTo(Region::Get("gate")->Position());
    Wait(2);
    Shot("fight");
    Hear("raid_won", 120);
    // Read once the victory message is up but before it is dismissed, so the gain of 2 is measured
    // without the effects of the fight.
    const float happiness = Happiness();
    Acknowledge("raid_won", "victory");
    WaitFor(Label::Containing("Successfully defeated the enemy", "成功击败敌人"));
    EXPECT_NEAR(Happiness(), happiness + 2, 0.5f);
    EXPECT_TRUE(QuestData::Get("hold_the_town")->IsCompleted());
    reads_dialogue = false;
    // Three must be assigned again without any order from the player.
    WaitUntil("three to be back in the zone", at_work);
    EXPECT_EQ(laid_since.GetWorkable()->GetWorkerAmount(), 2);
    PanTo(zone.Position());
    Wait(5);
    Shot("back-at-work");
}

TEST_F(Story, ZonesComeBackAfterTwoRalliesAndWithoutASnapshot) {
    Start("Colony_Bagdad");
    Zone& zone = OpenZone(2);
    Do("rally");
    // The second rally finds the zone already at 0 workers. It must not remember that 0 in place
    // of the 2, or the zone would come back empty.
    Do("rally");
    EXPECT_EQ(zone.GetWorkable()->GetWorkerAmount(), 0);
    // Makes sure there is no snapshot file, so what follows shows that the zone can be restored
    // without one.
    ASSERT_FALSE(SaveSystem::DoesFileExist(CustomDatas::EVENT_EFFECT_SAVE));
    Do("reassign");
    EXPECT_TRUE(zone.Object().IsActive());
    EXPECT_EQ(zone.GetWorkable()->GetWorkerAmount(), 2);
    // The number kept under the zone's id must be gone once it has been used, or it would linger
    // in later saves.
    EXPECT_FALSE(SaveData::Get()->HasCustomInt(zone.UID()));
}

TEST_F(Story, LongRegionsAreDryAndReachableInEveryCity) {
    constexpr float kBesideTheCentre = 6;
    for (const std::string& scene : Resources::List("scenes", ".yaml")) {
        // Other scenes, such as the menu, are not colonies and are passed over.
        if (!scene.starts_with("Colony_")) continue;
        Start(scene);
        for (const Region* region : Region::GetAll()) {
            // The town region is exempt from all of the checks below.
            if (region->region_id == "town") continue;
            SCOPED_TRACE(scene + " " + region->region_id);
            const Vector3 ground = Terrain::Get()->OnGround(region->Position());
            EXPECT_TRUE(region->IsInside(ground));
            // The seeded scatter may set a rock or a palm on the very centre: the walkable ground around it
            // counts.
            const std::optional<Vector3> walkable = NavMesh::Get()->NearestPoint(ground, kBesideTheCentre);
            // Ends the test here if nothing was found, since the path search below dereferences
            // the point.
            ASSERT_TRUE(walkable) << "no walkable ground near the centre";
            EXPECT_EQ(NavMesh::Get()->FindPath(*walkable, Flag()).status, NavPath::Status::Complete);
            // Random positions are sampled because a dry centre says nothing about the edges. The
            // first of the 50 draws that lands in water ends the test.
            for (int draw = 0; draw < 50; ++draw)
                ASSERT_LE(Terrain::Get()->WaterDepthAt(region->PickRandomPosition(true)), 0);
        }
    }
}

}  // namespace
}  // namespace Marrowvale
