/*
 * Fights battles through keys, mouse, touch and the order bar, and checks what follows from them
 * on the field and at home. A raid creates soldiers in the colony, marches them out from the world
 * map and waits for the battle scene, while custom battles fill a test field from the setup
 * window. Both end up in the same two lists, companions and enemies, which the tests count and
 * from which they read wounds. Orders go to the division picked last, so the sequence of key
 * presses matters in nearly every test. Clashes depend on chance and are therefore judged by
 * bounds and not by exact losses.
 */
#include <map>

#include "army/avatar/avatar_camera.h"
#include "army/avatar/avatar_controller.h"
#include "army/avatar/avatar_inventory.h"
#include "army/battle/battle_manager.h"
#include "army/battle/loot_chest.h"
#include "army/battle/soldier_item_data.h"
#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "army/creature/damage.h"
#include "army/creature/weapon_manager.h"
#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/soldier.h"
#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/the_ui.h"
#include "interface/army/map_panel.h"
#include "interface/battle/battle_messages.h"
#include "interface/battle/custom_battle.h"
#include "interface/battle/equipment_panel.h"
#include "interface/battle/order_bar.h"
#include "interface/front/paged_panels.h"
#include "platform/base/language.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widget.h"
#include "play/interface/interface_playtest.h"

namespace Marrowvale {
namespace {

const LocalText kEnter{"Enter", "进入"};
const LocalText kHome{"Return Home", "返回聚落"};
const LocalText kCollect{"Collect All", "全部收取"};
const LocalText kSetUp{"Set Up", "布置"};
const LocalText kInfantry{"Foot soldiers", "步卒"};
const LocalText kArchers{"Bowmen", "射手"};
const LocalText kCavalry{"Horsemen", "骑手"};
const LocalText kHorseArchers{"Mounted bowmen", "骑射手"};
const LocalText kOurs{"Your army", "我军"};
const LocalText kTheirs{"The enemy", "敌军"};

/// Who of each side has landed a blow since it was made.
class Blows {
public:
    // Counting starts when the object is made, so the place of its declaration decides which blows
    // are seen. The handler writes through `this`, so the object must stay where it was made while
    // it listens.
    Blows() {
        DamageReceiver::onAnyDamage.Connect(&listener, [this](const DamageReport& report) {
            // The attacker may be a part of the creature, such as what it holds, so the creature
            // is looked for among its parents. Damage without an attacker is left out.
            const Creature* striker =
                report.attacker ? report.attacker->GetComponentInParents<Creature>() : nullptr;
            // The player's own blows do not count, since the tests judge how the soldiers fight. A
            // striker is entered once however often he strikes.
            if (striker && striker->agent && !striker->IsMainPlayer())
                strikers.emplace(striker, striker->agent->GetTeam());
        });
    }
    // Counts men and not blows. Sides are told apart by address, so the argument must be one of
    // the game's own Team objects.
    int Strikers(const Team& side) const {
        return static_cast<int>(
            std::ranges::count_if(strikers, [&](const auto& striker) { return striker.second == &side; }));
    }

private:
    Tracked listener;
    std::map<const Creature*, const Team*> strikers;  // a fallen one is gone by the time he is counted
};

class Battle : public Interface {
protected:
    static BattleManager& Field() { return *BattleManager::Get(); }
    static AvatarController& Controls() { return *AvatarController::Get(); }
    static Creature& Avatar() { return Controls().GetCreature(); }
    // Needs at least one living enemy, as the result of the search is used without a check.
    static Vector3 NearestEnemy() {
        return FindNearest(Field().Enemies, Avatar().Feet(), kInfinity)->Position();
    }
    // The angle in degrees by which the view must turn to face the point. The way there is first
    // brought into the camera's heading: 0 is straight ahead, and a point 3 ahead and 3 along the
    // camera's x axis gives 45.
    static float BearingOf(Vector3 point) {
        const Vector3 way = Controls().camera->Heading().Inverse() * (point - Avatar().Feet());
        return Degrees(std::atan2(way.x, way.z));
    }

    /// Raids Basra, where each three points of `defence` are a spearman and a skirmisher.
    void Raid(const char* unit, int count, int defence, const std::string& city = "basra") {
        Raid({{unit, count}}, defence, city);
    }
    void Raid(const std::vector<std::pair<std::string, int>>& army, int defence,
              const std::string& city = "basra") {
        // Runs on across the kinds, so a second kind continues the row that the first one left
        // unfinished.
        int index = 0;
        for (const auto& [unit, count] : army) {
            for (int i = 0; i < count; ++i, ++index) {
                // Integer division: soldier 45 falls in rank 2 and stands at x 5, z -14.
                const int rank = index / 20;  // twenty to a rank
                MVObject::Create(SoldierData::Get(unit),
                                 {static_cast<float>(index % 20), 0, -12.0f - static_cast<float>(rank)});
            }
        }
        Click({"World", "地图"});
        Click(Label::Icon("cities/" + city).In(*MapPanel::Get()->Object().FindChild("Map")).Nth(0));
        Click({"Raid", "劫掠"});
        // The defence is set after the raid has been chosen, because a weakened city may not offer
        // one, and before the march, so that the field is manned from this value.
        SaveData::Get()->GetCity(city).defence = defence;
        Click({"March", "出征"});
        WaitFor(kEnter);
        Click(kEnter);
        WaitForScene(CityData::Get(city)->BattleSceneName);
        // A few frames for the scene to draw up both sides before a test counts them.
        WaitFrames(3);
    }
    /// As many soldiers as the city's defence, shared among the kinds that defend it.
    static std::vector<std::pair<std::string, int>> ArmyFor(const CityData& city) {
        std::vector<std::pair<std::string, int>> army;
        // Each kind gets an equal whole share and a remainder is dropped: a defence of 35 with two
        // kinds gives 17 of each. The city must have at least one kind of defender.
        const auto kinds = static_cast<int>(city.defenceWarriors.size());
        for (const WarriorSet& set : city.defenceWarriors)
            army.emplace_back(set.warriors->id, city.maxDefence / kinds);
        return army;
    }
    // True as soon as one soldier of either side is below full health, so an arrow that hits
    // counts as the meeting of the lines too.
    static bool HaveMet() {
        const auto wounded = [](const std::vector<Ref<SceneObject>>& side) {
            return std::ranges::any_of(side, [](const SceneObject* soldier) {
                const DamageReceiver& health = *soldier->GetComponent<DamageReceiver>();
                return health.health < health.max_health;
            });
        };
        return wounded(Field().Companions) || wounded(Field().Enemies);
    }
    // Only for raids that set out from Baghdad. The cursor is locked on the field and has to be
    // free again for the colony's windows.
    void ComeHome(const Label& button) {
        Click(button);
        WaitForScene("Colony_Bagdad");
        Wait(1);
        EXPECT_FALSE(Cursor::IsLocked());
    }
    void Equip(const std::vector<const char*>& items) {
        // All the goods are granted before the armoury opens, so that they are there to be listed.
        for (const char* id : items) Grant(id, 1);
        Click({"Armoury", "装备"});
        for (const char* id : items)
            Click(Label::Exactly(ItemData::Get(id)->GetTitle()).In(*EquipmentPanel::Get()).Nth(0));
    }
    void Choose(const Dropdown& list, const Label& option) {
        // If the list already shows the option there is nothing to choose, and opening it would
        // leave it open over the other controls.
        if (!option.In(list).Find().empty()) return;
        Click(Label::Icon("ui/down").In(list));
        Click(option);
    }
    void Add(const Label& side, const Label& troops, const std::string& count) {
        const CustomBattle& setup = *Scene::Find<CustomBattle>();
        Choose(*setup.teamSelected, side);
        Choose(*setup.troopType, troops);
        // As the field has no label, it is found by the text it holds now, which differs after
        // each addition.
        TypeInto(Label::Exactly(setup.inputField->GetText()).In(*setup.inputField), count);
        Click({"Add Soldiers", "添加士兵"});
    }
    void LookAt(Vector3 point) {
        // The bearing is divided by the sensitivity to get the mouse travel: with a sensitivity of
        // 0.1, a turn of 30 degrees takes 300. The frame after it applies the turn before the
        // caller goes on.
        Input::Inject::MouseMoveBy({BearingOf(point) / Controls().mouse_sensitivity, 0});
        WaitFrames();
    }
    void RunTo(Vector3 point) {
        KeyDown(Key::W);
        // The condition also steers: each time it is asked, the view is turned to the point again,
        // which corrects the course while W is held. Height is left out of the distance, so a
        // slope cannot keep him from arriving.
        WaitUntil("the avatar to arrive", [&] {
            LookAt(point);
            return (point - Avatar().Feet()).Flat().Length() < 2.5f;
        });
        KeyUp(Key::W);
    }
    /// Ten foot soldiers and four bowmen of ours on the test field, with the setup closed: both mounted
    /// divisions are empty.
    void DrawUpFootAndBowmen() {
        Start("Battle_Test");
        Add(kOurs, kInfantry, "10");
        Add(kOurs, kArchers, "4");
        Press(Key::Escape);
    }
    using Lit = std::vector<std::string>;
    /// The buttons of the order bar that are lit, by their English labels.
    static Lit LitButtons() {
        // The result follows the order of this table, whatever was pressed first. Expected lists
        // must name the division first, then the order, then the formation.
        static const std::vector<LocalText> buttons = {
            {"Infantry", "步兵"}, {"Archers", "弓箭手"}, {"Cavalry", "骑兵"}, {"Horse Archers", "弓骑兵"},
            {"All", "全军"},      {"Go There", "前往"},  {"Follow", "跟随"},  {"Charge", "冲锋"},
            {"Attack", "集火"},   {"Halt", "停止"},      {"Line", "横阵"},    {"Square", "方阵"},
            {"Wedge", "楔形阵"},  {"Circle", "圆阵"},    {"Disband", "解散"}};
        const OrderBar& bar = *Scene::Find<OrderBar>();
        std::vector<std::string> shown;
        for (const LocalText& button : buttons) {
            // The label sits inside the button, and the highlight is a child of the button, hence
            // the step up to the parent. A missing label makes at(0) throw.
            const SceneObject& key = *Label(button).In(bar).Find().at(0)->Object().Parent();
            if (key.FindChild("Highlight")->IsActive()) shown.emplace_back(button.en);
        }
        return shown;
    }
    static Vector3 Extent(const Division& division) {
        // Both corners start beyond every real position, so the first soldier sets them. A
        // division without soldiers would give no usable extent.
        Vector3 low = Vector3::One() * kInfinity;
        Vector3 high = -low;
        for (const SoldierAgent* soldier : division.Soldiers) {
            // The avatar belongs to a division but moves by himself, and would stretch its
            // measure.
            if (soldier->IsPlayer()) continue;
            low = Min(low, soldier->Position());
            high = Max(high, soldier->Position());
        }
        return high - low;
    }
};

TEST_F(Battle, LongVictoryThenRetreatBringHomeSurvivorsAndLoot) {
    // Nine points of defence make three spearmen and three skirmishers, hence the six enemies
    // below.
    Raid("ghulam", 10, 9);
    EXPECT_EQ(Field().Companions.size(), 10U);
    EXPECT_EQ(Field().Enemies.size(), 6U);
    EXPECT_TRUE(Cursor::IsLocked());
    Wait(2);
    Shot("drawn-up");
    // One man is killed at once, so that the army which comes home is surely smaller than the one
    // that left.
    Field().Companions[0]->GetComponent<Creature>()->Kill();
    Press(Key::Digit0);
    Press(Key::F3);
    frame_time = 0.1f;
    RunTo(LootChest::FindShut(Avatar().Feet(), kInfinity)->Position());
    Press(Key::E);
    Wait(0.5f);
    Shot("chest");
    ASSERT_EQ(ArmyManager::loots.size(), 1U);
    // The chest's find is kept, since the city's own spoils are added to the same tally after the
    // victory.
    const auto [found, found_amount] = *ArmyManager::loots.begin();
    LookAt(NearestEnemy());
    WaitFor(kHome, 120);
    Shot("victory");
    // Counted before leaving, because the field and its lists are gone once the colony is loaded.
    const auto survivors = static_cast<int>(Field().Companions.size());
    ComeHome(kHome);
    Shot("loot");
    // A copy, as collecting the loot empties the original.
    const Tally<ItemData> loot = ArmyManager::loots;
    ASSERT_FALSE(loot.empty());
    // The city may yield the same good as the chest did.
    const auto [spoils, amount] = *std::prev(loot.end());
    // If the chest held the same good, its share is taken off first: with 4 from the chest and 16
    // in all, the city gave 12, which is enough.
    EXPECT_GE(amount - (spoils == found ? found_amount : 0), 10);
    const int before = Held(spoils->id);
    Click(kCollect);
    EXPECT_EQ(Held(spoils->id), before + amount);
    EXPECT_TRUE(ArmyManager::loots.empty());
    EXPECT_EQ(Soldier::CountPopulation(), survivors);

    // The city has been beaten and its defence is down. It is restored so that the map offers the
    // raid again.
    SaveData::Get()->GetCity("basra").defence = CityData::Get("basra")->maxDefence;
    Raid("archer", 3, 9);
    const Division& infantry = Teams::Team1.Divisions[0];
    // The first battle ended with a charge out of formation. Divisions are static and outlive the
    // scene, so they have to be reset for the next one.
    EXPECT_EQ(infantry.Command(), Commands::Stop) << "the last battle's orders are forgotten";
    EXPECT_NE(infantry.GetFormationType(), FormationType::None);
    Field().Companions[0]->GetComponent<Creature>()->Kill();
    Press(Key::Escape);
    Click({"Fight On", "继续战斗"});
    // Escape opens the question and a second Escape closes it, which locks the cursor again. The
    // third, further down, opens it for the real retreat.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_TRUE(Cursor::IsLocked());
    Press(Key::Escape);
    Shot("retreat");
    ComeHome({"Withdraw", "撤回聚落"});
    EXPECT_FALSE(Sees(kCollect));
    // The survivors of the first raid went out with three new archers. One man was killed, so two
    // more come home than went in.
    EXPECT_EQ(Soldier::CountPopulation(), survivors + 2);
}

// A game is greeted with How to play once: not again when its army comes home on the first day, nor when it
// is taken up after a new launch.
TEST_F(Battle, HowToPlayGreetsAGameOnceWhateverBringsItBackToItsFirstDay) {
    // The greeting is recorded in the save. Without this the test could pass simply because no
    // greeting was ever given.
    ASSERT_EQ(SaveData::Get()->GetCustomInt(HelpPanel::kGreetedKey), 1) << "it greeted the new game";
    Raid("spearman", 2, 3);
    Press(Key::Escape);
    ComeHome({"Withdraw", "撤回聚落"});
    // Still the first day, when a greeting would be due. On a later day its absence would prove
    // nothing.
    ASSERT_EQ(SaveData::Get()->day, 1);
    EXPECT_FALSE(HelpPanel::Get()->IsVisible()) << "home from the field";
    Shot("home_on_the_first_day");

    SaveGame();
    // Starts from the front of the game, so that the saved colony is reached through Continue as
    // after a new launch.
    Start();
    Press(Key::Escape);  // the intro
    Click({"Continue", "继续游戏"});
    WaitFor(kEnter, 30);
    Click(kEnter);
    WaitForScene("Colony_Bagdad");
    Wait(1);
    EXPECT_FALSE(HelpPanel::Get()->IsVisible()) << "taken up again";
}

TEST_F(Battle, LongARaidWithTheArmyTheCityCallsForIsWonByOrders) {
    const CityData& city = *CityData::Get("basra");
    // Both sides are of the same kinds and nearly equal in number, so the orders have to make the
    // difference.
    Raid(ArmyFor(city), city.maxDefence);
    Wait(1);
    const Division& foot = Teams::Team1.Divisions[static_cast<int>(Divisions::Infantry)];
    const Division& shooters = Teams::Team1.Divisions[static_cast<int>(Divisions::Archer)];
    // Each pair of keys picks a division and then gives it an order: the shooters halt and the
    // foot charge.
    Press(Key::Digit2);
    Press(Key::F5);
    Press(Key::Digit1);
    Press(Key::F3);
    EXPECT_EQ(foot.Command(), Commands::Charge);
    // Orders to the foot must not spill over to the division that was spoken to before.
    EXPECT_EQ(shooters.Command(), Commands::Stop) << "the skirmishers were not spoken to";
    frame_time = 0.05f;
    WaitUntil("the lines to meet", HaveMet);
    Press(Key::Digit2);
    Press(Key::F4);
    EXPECT_EQ(shooters.Command(), Commands::AttackFocusedEnemy);
    Wait(4);
    Shot("raid-orders");
    // Picking everyone makes the next order reach the shooters too, who have been on focused fire
    // until now.
    Press(Key::Digit5);
    Press(Key::F3);
    EXPECT_EQ(shooters.Command(), Commands::Charge);
    WaitFor(kHome, 180);
    Shot("raid-won");
    EXPECT_TRUE(Field().Enemies.empty());
    EXPECT_GT(Field().Companions.size(), 0U);
}

TEST_F(Battle, LongTheAvatarBehindHisLineOutlivesTheFirstClash) {
    // Damascus sends lancers, who ride through the line to where he stands.
    const CityData& city = *CityData::Get("damascus");
    Raid(ArmyFor(city), city.maxDefence, city.id);
    frame_time = 0.05f;
    // He gets no input in this test, so any distance from this spot at the end was not of the
    // player's making.
    const Vector3 post = Avatar().Feet();
    WaitUntil("the lines to meet", HaveMet);
    Wait(12);
    Shot("first-clash");
    EXPECT_FALSE(Avatar().IsDead());
    // Being alive is not enough: at more than half his health he was not in the thick of the
    // fight.
    EXPECT_GT(Avatar().receiver->health, Avatar().receiver->max_health / 2);
    EXPECT_LT(Distance(Avatar().Feet(), post), 1) << "he stood where he was";
}

TEST_F(Battle, LongTheFieldStandsStillWhileARetreatIsWeighedAndAVictoryEndsTheQuestion) {
    const Label question("Sound the Retreat", "鸣金收兵");
    Raid("swordsman", 20, 60);
    Press(Key::Digit0);
    Press(Key::F3);
    frame_time = 0.1f;
    WaitUntil("the lines to meet", HaveMet);
    Press(Key::Escape);
    ASSERT_TRUE(Sees(question));
    // Taken while the question is open. The sum falls with every death on either side.
    const std::size_t standing = Field().Companions.size() + Field().Enemies.size();
    const Vector3 enemy = Field().Enemies[0]->Position();
    // Twenty seconds in a battle already joined would cost lives. Neither the count nor the
    // position of an enemy may change at all while the question stands.
    Wait(20);
    Shot("retreat-weighed");
    EXPECT_EQ(Field().Companions.size() + Field().Enemies.size(), standing);
    EXPECT_EQ(Field().Enemies[0]->Position(), enemy);

    Click({"Fight On", "继续战斗"});
    const auto fallen = [&] { return Field().Companions.size() + Field().Enemies.size() < standing; };
    WaitUntil("the fight to go on", fallen, 30);
    Shot("fight-resumed");
    Press(Key::Escape);
    while (!Field().Enemies.empty()) Field().Enemies.back()->GetComponent<Creature>()->Kill();
    // The enemies were killed while the question was open. Once it is closed the victory must be
    // declared, and Escape must not bring the question back.
    Click({"Fight On", "继续战斗"});
    WaitFor(kHome);
    Press(Key::Escape);
    Wait(0.5f);
    EXPECT_FALSE(Sees(question)) << "the victory stands";
    Shot("victory");
}

TEST_F(Battle, LongDefeatLosesTheArmyAndTheCameraWatchesToTheEnd) {
    // A defence of 36 gives 12 spearmen and 12 skirmishers against five, so the defeat is certain
    // enough to wait for.
    Raid("swordsman", 5, 36);
    frame_time = 0.1f;
    Avatar().Kill();
    Wait(6);
    // The death of the avatar alone does not end the battle.
    EXPECT_FALSE(Sees(kHome)) << "his men fight on";
    Wait(3);
    // The camera must have left his body to follow the fight: more than 12 units lie between them.
    EXPECT_GT(Distance(Camera::Main()->Position(), Avatar().Position()), 12);
    Shot("watching");
    WaitFor(kHome, 120);
    Shot("defeat");
    ComeHome(kHome);
    EXPECT_EQ(Soldier::CountPopulation(), 0);
    EXPECT_FALSE(Sees(kCollect));
}

TEST_F(Battle, OneWhoRodeOutAloneIsNotToldOfAnArmyThatHeLost) {
    // An empty army, with one spearman and one skirmisher to meet him. The texts on retreat and on
    // defeat must then speak of him alone.
    Raid({}, 3);
    Press(Key::Escape);
    WaitFor({"Sound the Retreat", "鸣金收兵"});
    Shot("retreat_alone");
    EXPECT_FALSE(Sees(Label::Containing("survivors", "幸存的将士")));
    EXPECT_TRUE(Sees(Label::Containing("You ride home", "你将带着")));
    Click({"Fight On", "继续战斗"});
    Avatar().Kill();
    WaitFor(kHome, 30);
    Shot("defeat_alone");
    EXPECT_FALSE(Sees(Label::Containing("Your army is lost", "全军覆没")));
    EXPECT_TRUE(Sees(Label::Containing("You fall", "倒在阵前")));
}

TEST_F(Battle, LongEveryOrderAndFormationIsObeyed) {
    Start("Battle_Test");
    Add(kOurs, kInfantry, "21");
    Add(kOurs, kCavalry, "4");
    Press(Key::Escape);
    frame_time = 0.1f;
    const Division& foot = Teams::Team1.Divisions[0];
    const Division& horse = Teams::Team1.Divisions[2];
    Input::Inject::MouseMoveBy({0, -40});
    // Time for the new soldiers to take their places, so that the position of the horse noted next
    // is a settled one.
    Wait(6);
    const Vector3 horse_post = horse.Center();
    Press(Key::Digit1);
    // Only the foot are picked. They must gather near the ordered point while the horse stay close
    // to their post.
    Press(Key::F1);
    EXPECT_NE(LeftBottomMessages::Get()->NewestMessage().find(GetEnumDescription(Commands::GotToPoint)),
              std::string::npos);
    Wait(8);
    EXPECT_LT(Distance(foot.Center(), foot.ordered_point), 4);
    EXPECT_LT(Distance(horse.Center(), horse_post), 9) << "they were not spoken to";

    // A soldier's place is his slot in the formation plus the standoff shared by all. Everyone
    // must be within 2 of his own, with height left out.
    const auto in_place = [&foot] {
        return std::ranges::all_of(foot.formation.AgentsSet, [&foot](const auto& entry) {
            const auto& [soldier, slot] = entry;
            return (soldier->Position() - slot - foot.formation.Standoff()).Flat().Length() < 2;
        });
    };
    // Most take their places within a few seconds; one who must go round the others may take longer.
    const auto form = [&](Key key, const char* name) {
        Press(key);
        // The pause keeps the check from passing on the old places before the new ones have been
        // dealt out. Together with the wait, a formation has 13 seconds at most.
        Wait(2);
        WaitUntil(std::string(name) + " to be formed", in_place, 11);
        Shot(name);
        return Extent(foot);
    };
    const Vector3 line = form(Key::Digit6, "line");
    form(Key::Digit8, "wedge");
    form(Key::Digit9, "circle");
    // The square is formed last, because the spread and the close order are both measured against
    // it.
    const Vector3 square = form(Key::Digit7, "square");
    EXPECT_LT(square.x, line.x);
    EXPECT_GT(form(Key::Equals, "spread").x, square.x + 1);
    // Closing undoes one step of spreading, so the width must come back to that of the square
    // within 1.5.
    EXPECT_NEAR(form(Key::Minus, "close").x, square.x, 1.5f);

    Press(Key::Tab);
    Click({"All", "全军"});
    Click({"Follow", "跟随"});
    Hold(Key::D, 6);
    Wait(8);
    EXPECT_LT(Distance(foot.Center(), Avatar().Feet()), 14);
    Click({"Halt", "停止"});
    Wait(3);
    // The avatar walks off after the halt. Were they still following him, their centre would move
    // with him by more than 3.
    const Vector3 post = foot.Center();
    Hold(Key::A, 4);
    EXPECT_LT(Distance(foot.Center(), post), 3);

    Click(kSetUp);
    Add(kTheirs, kArchers, "3");
    // The same button closes the setup again. The order that follows goes to everyone, as was
    // picked on the bar.
    Click(kSetUp);
    Press(Key::F4);
    WaitUntil(
        "the marked enemies to fall", [] { return Field().Enemies.empty(); }, 120);
}

TEST_F(Battle, EachKeyLightsTheOrderItGaveAndNamesTheDivisionAsTheBarDoes) {
    // The rows build on one another: each starts from the division, order and formation that the
    // rows above it left, so they cannot be moved about. A charge also breaks up the formation,
    // which is why it lights Disband. For everyone no formation is lit at first, as the foot stand
    // in line and the bowmen in a wedge.
    DrawUpFootAndBowmen();
    // The horse archers' division is empty: what it is told still shows.
    const struct {
        Key key;
        LocalText message;
        Lit shown;
    } orders[] = {
        {Key::Digit2, {"Archers! ", "弓箭手！"}, {"Archers", "Halt", "Line"}},
        {Key::Digit8, {"Archers! Wedge Formation", "弓箭手！楔形阵"}, {"Archers", "Halt", "Wedge"}},
        {Key::Digit4, {"Horse Archers! ", "弓骑兵！"}, {"Horse Archers", "Halt", "Line"}},
        {Key::Digit9,
         {"Horse Archers! Circle Formation", "弓骑兵！圆阵"},
         {"Horse Archers", "Halt", "Circle"}},
        {Key::F3, {"Horse Archers: Charge", "弓骑兵：冲锋"}, {"Horse Archers", "Charge", "Disband"}},
        {Key::Digit5, {"Everyone! ", "全军！"}, {"All", "Halt"}},
        {Key::Digit8, {"Everyone! Wedge Formation", "全军！楔形阵"}, {"All", "Halt", "Wedge"}},
        {Key::F5, {"Everyone: Stop", "全军：停止"}, {"All", "Halt", "Wedge"}},
        {Key::Digit0, {"Everyone! Disbanded", "全军！解散"}, {"All", "Halt", "Disband"}},
        {Key::F2, {"Everyone: Follow Me", "全军：跟随"}, {"All", "Follow", "Disband"}},
        {Key::Digit7, {"Everyone! Square Formation", "全军！方阵"}, {"All", "Follow", "Square"}},
    };
    for (const auto& [key, message, shown] : orders) {
        SCOPED_TRACE(message.en);
        Press(key);
        // The whole text is compared, so the division and the order must both be named, in the
        // language in play.
        EXPECT_EQ(LeftBottomMessages::Get()->NewestMessage(), message.Get());
        EXPECT_EQ(LitButtons(), shown);
    }
    Shot("orders");
}

// Two keys struck almost together reach the game in one frame. The later one's order is the one that stands,
// the bar lights it, and the newest message names it, whichever of the two the bar shows first.
TEST_F(Battle, KeysStruckTogetherActInTheOrderTheyWentDown) {
    DrawUpFootAndBowmen();
    // These rows carry state over as well: the charge of the second row is still lit in the third
    // and fourth, and so is the circle that the third gives to everyone before the archers are
    // picked.
    const struct {
        Key first;
        Key second;
        LocalText message;
        Lit shown;
    } strokes[] = {
        {Key::Digit0, Key::Digit8, {"Everyone! Wedge Formation", "全军！楔形阵"}, {"All", "Halt", "Wedge"}},
        {Key::Digit8, Key::F3, {"Everyone: Charge", "全军：冲锋"}, {"All", "Charge", "Disband"}},
        {Key::Digit9, Key::Digit2, {"Archers! ", "弓箭手！"}, {"Archers", "Charge", "Circle"}},
        {Key::Digit5, Key::Digit3, {"Cavalry! ", "骑兵！"}, {"Cavalry", "Charge", "Circle"}},
    };
    for (const auto& [first, second, message, shown] : strokes) {
        SCOPED_TRACE(message.en);
        Input::Inject::KeyDown(first);
        // No frame passes between the two strokes, so the game meets both at once and has only
        // their order to go by.
        Input::Inject::KeyDown(second);
        WaitFrames();
        Input::Inject::KeyUp(first);
        Input::Inject::KeyUp(second);
        // The release needs a frame of its own, or the next row could not strike the same key
        // anew.
        WaitFrames();
        EXPECT_EQ(LeftBottomMessages::Get()->NewestMessage(), message.Get());
        EXPECT_EQ(LitButtons(), shown);
    }
}

TEST_F(Battle, LongEqualArmiesChargedAtOnceBothBleedInTheFirstClash) {
    Start();
    Press(Key::Escape);  // the intro
    Click({"Custom battle", "自定义战斗"});
    WaitFor(kEnter);
    Click(kEnter);
    WaitForScene("Battle_Test");
    Add(kOurs, kInfantry, "20");
    Add(kTheirs, kInfantry, "20");
    Press(Key::Escape);
    Press(Key::Digit5);
    Press(Key::F3);
    EXPECT_EQ(Teams::Team1.Divisions[0].Command(), Commands::Charge);
    frame_time = 0.05f;
    // Made before the lines meet, so the very first blows are counted for both sides.
    const Blows blows;
    WaitUntil("the lines to meet", HaveMet);
    // The fronts meet whole, and neither side strikes first for having its turn first in a frame: a second
    // after they touch, half of the forty have struck.
    Wait(1);
    // Twenty men a side make forty, of whom half must have struck within the first second.
    EXPECT_GE(blows.Strikers(Teams::Team1) + blows.Strikers(Teams::Team2), 20);
    Wait(9);
    Shot("equal-clash");
    // Nearly every man of either side has drawn blood, and either side has lost some.
    EXPECT_GE(blows.Strikers(Teams::Team1), 18);
    // The same bound for both sides, 18 of 20, so that neither gains from its turn in the frame.
    EXPECT_GE(blows.Strikers(Teams::Team2), 18);
    EXPECT_LE(Field().Enemies.size(), 17U) << "the enemy loses men too";
    EXPECT_LE(Field().Companions.size(), 17U);
    // With the bounds above, our side must lose at least 3 of its 20 and keep at least 5.
    EXPECT_GE(Field().Companions.size(), 5U);
    EXPECT_FALSE(Avatar().IsDead()) << "he stood behind his line";
}

TEST_F(Battle, LongAHeldLineTakesSomeOfThoseWhoChargeIt) {
    Start("Battle_Test");
    Add(kOurs, kInfantry, "20");
    Add(kTheirs, kInfantry, "20");
    Press(Key::Escape);
    Press(Key::Digit5);
    // Everyone is told to halt, so only the enemy moves and the charge comes to the line.
    Press(Key::F5);
    frame_time = 0.05f;
    WaitUntil("the charge to reach the line", HaveMet);
    // Made after the first contact, so the blow that ended the wait is not among those counted.
    const Blows blows;
    Wait(8);
    Shot("held-line");
    // Those whom the charge passes by go for the men who fall upon their neighbours: were they to stand idle,
    // a third of the line would strike no blow in its first seconds.
    EXPECT_GE(blows.Strikers(Teams::Team1), 18);
    WaitUntil(
        "one side to fall", [] { return Field().Companions.empty() || Field().Enemies.empty(); }, 120);
    // Which kinds of foot soldier each side draws weighs more than anything, so a held line may lose, but
    // never without taking some of the charge with it.
    EXPECT_LE(Field().Enemies.size(), 18U);
}

TEST_F(Battle, LongAHeldLineOfFortyStandsAsALineAndFightsAlongItsLength) {
    Start("Battle_Test");
    Add(kOurs, kInfantry, "40");
    Add(kTheirs, kInfantry, "40");
    Press(Key::Escape);
    frame_time = 0.05f;
    const Division& foot = Teams::Team1.Divisions[0];
    Wait(5);
    Shot("held-line-formed");
    // Were each to cross the line to his place, it would still stand as a block in its middle.
    const Vector3 formed = Extent(foot);
    EXPECT_GT(formed.x, 40);
    // Extent measures the spread in depth, so men in two ranks, or still on their way across,
    // would exceed this.
    EXPECT_LT(formed.z, 2.5f) << "one man deep";
    WaitUntil("the charge to reach the line", HaveMet);
    const Blows blows;
    Wait(6);
    Shot("held-line-clash");
    // A line twice as wide as the charge fought at its middle, while clumps of its ends stood apart.
    EXPECT_GE(blows.Strikers(Teams::Team1), 30);
    EXPECT_LT(Extent(foot).x, formed.x + 4) << "nobody strays far beyond its ends";
}

TEST_F(Battle, LongRidersMeetBracedSpearsInFrontOfTheCommander) {
    // Mosul sends camel riders with its spearmen, and the commander stands a dozen paces behind his line.
    Raid("spearman", 24, 36, "mosul");
    Press(Key::F5);
    frame_time = 0.05f;
    // The first counter takes blows on anyone but the avatar, the second those on him.
    std::array<int, 2> blows{};  // of the riders, at the line and at him
    const Tracked listener;
    DamageReceiver::onAnyDamage.Connect(&listener, [&](const DamageReport& report) {
        const Creature* striker =
            report.attacker ? report.attacker->GetComponentInParents<Creature>() : nullptr;
        // Only mounted strikers of the enemy's side count. The spearmen who come with them are
        // left out.
        if (striker && striker->IsRiding() && striker->agent && striker->agent->GetTeam() == &Teams::Team2)
            ++blows[report.victim == &Avatar() ? 1 : 0];
    });
    WaitUntil("the riders to reach the line", HaveMet);
    Wait(1.5f);
    Shot("riders-at-the-spears");
    // Makes fifteen seconds since the riders reached the line, with the picture taken early on.
    Wait(13.5f);
    EXPECT_FALSE(Avatar().IsDead());
    // One blow on the commander is allowed for every ten elsewhere: with 40 at the line, 4 may
    // reach him. The product avoids dividing by 0 when there were none.
    EXPECT_LE(blows[1] * 10, blows[0]) << "the riders went past the spears to him";
}

TEST_F(Battle, LongCustomBattleOfFiftyASideIsFoughtToTheEnd) {
    Start("Battle_Test");
    // A negative count must add nobody, and must not upset the additions that follow.
    Add(kOurs, kInfantry, "-3");
    EXPECT_TRUE(Field().Companions.empty());
    for (const LocalText& side : {kOurs, kTheirs}) {
        Add(side, kInfantry, "24");
        Add(side, kArchers, "12");
        Add(side, kCavalry, "8");
        Add(side, kHorseArchers, "6");
    }
    // Each side gets 24, 12, 8 and 6, which makes fifty.
    EXPECT_EQ(Field().Companions.size() + Field().Enemies.size(), 100U);
    Shot("set-up");
    Press(Key::Escape);
    frame_time = 0.1f;
    WaitUntil(
        "the clash", [] { return Field().Companions.size() + Field().Enemies.size() < 92; }, 60);
    Shot("clash");
    WaitUntil(
        "one side to fall", [] { return Field().Companions.empty() || Field().Enemies.empty(); }, 400);
    Shot("over");
    Press(Key::Escape);
    Click({"Leave", "离开"});
    WaitForScene("StartGame");
}

TEST_F(Battle, LongEquippedAvatarRidesOutAndKillsByKeys) {
    Grant("mail", 1);
    Grant("javelin", 2);
    // An unknown item in an equipment slot of the save: the armoury has to open and work all the
    // same.
    SaveData::Get()->item_equips[0] = SaveEquipItemData{"no_such_blade"};
    Equip({"scimitar", "damascus_blade", "bow", "helmet", "mail", "boots", "cloak", "horse"});
    // Both blades go into one slot. Putting on the second returns the first to the stores.
    EXPECT_EQ(Held("scimitar"), 1) << "the second blade took its slot";
    EXPECT_EQ(Held("damascus_blade"), 0);
    Shot("armoury");
    // A click on a worn piece takes it off and puts it back in the stores. The armour counted on
    // the field is therefore without the boots.
    Click(Label::Icon("items/boots").In(*EquipmentPanel::Get()));
    EXPECT_EQ(Held("boots"), 1);
    Raid("spearman", 1, 3);
    EXPECT_EQ(Avatar().receiver->armor, 5);
    EXPECT_EQ(Avatar().weapons->Equipped()->holster, Holster::kShort);
    Press(Key::F);
    ASSERT_TRUE(Avatar().IsRiding());

    Press(Key::Q);
    MouseDown(MouseButton::Right);
    Input::Inject::MouseMoveBy({0, 80});
    // The condition turns him to the nearest enemy each time it is asked, until a mark is found
    // within 40.
    WaitUntil("an enemy in the sights", [&] {
        LookAt(NearestEnemy());
        return Controls().FindMark(40) != nullptr;
    });
    // Read just before the shot, so that exactly one arrow must be missing afterwards.
    const int arrows = Avatar().weapons->Equipped()->ammo;
    MouseDown();
    Wait(0.2f);
    Shot("shooting");
    MouseUp(MouseButton::Right);
    EXPECT_EQ(Avatar().weapons->Equipped()->ammo, arrows - 1);

    Press(Key::Q);
    // Only the right button was released. The one pressed for the shot is still down, so he goes
    // on striking as he rides.
    KeyDown(Key::W);
    WaitUntil(
        "his kill",
        [&] {
            LookAt(NearestEnemy());
            // A defence of 3 puts two enemies on the field, so fewer than two means that one has
            // fallen.
            return Field().Enemies.size() < 2;
        },
        60);
    EXPECT_NE(KillMessagesUI::Get()->NewestMessage().find(Avatar().Object().name), std::string::npos);
    Wait(0.2f);
    Shot("kill");
}

TEST_F(Battle, LongAvatarRidesOutAndKillsByTouch) {
    Start("Battle_Test");
    Add(kTheirs, kInfantry, "1");
    // Closes the setup, which is open when the field starts, so that the touch controls can be
    // reached.
    Tap(kSetUp);
    Tap({"Mount", "上马"});
    ASSERT_TRUE(Avatar().IsRiding());
    const Vector2 stick = Label::Icon("ui/knob").Find().at(0)->ScreenRect().Center();
    const Vector2 strike = Widget::Of(*Scene::FindNamed("Strike")).ScreenRect().Center();
    const Vector2 leap = Reach(Label::Icon("battle/jump"));
    Input::Inject::FingerDown(1, stick);
    // The first finger stays on the stick until the end, so he keeps riding while the other
    // fingers work.
    Input::Inject::FingerMove(1, stick + Vector2{0, 90});
    Wait(1);
    Input::Inject::FingerDown(2, leap);
    WaitFrames(3);
    Input::Inject::FingerUp(2);
    // The jump has to work while the stick is held, which one finger at a time would never show.
    EXPECT_TRUE(Avatar().Carrier().IsAirborne()) << "a second finger presses buttons too";

    // The thumb on the attack pad also turns the view.
    Vector2 thumb = strike;
    Input::Inject::FingerDown(3, thumb);
    WaitUntil(
        "his kill",
        [&] {
            if (Field().Enemies.empty()) return true;
            // Each turn moves the thumb by twice the bearing that is left: an enemy 15 degrees off
            // shifts it by 30. The moves add up from where the thumb was last, and shrink as he
            // comes into view.
            thumb.x += BearingOf(NearestEnemy()) * 2;
            Input::Inject::FingerMove(3, thumb);
            return false;
        },
        90);
    Wait(0.2f);
    Shot("kill");
    EXPECT_NE(PlayerKillDmageUI::Get()->NewestMessage().find("<icon="), std::string::npos);
}

TEST_F(Battle, AvatarWalksTheColonyAtNormalSpeed) {
    Equip({"spear", "helmet", "mail", "greaves", "boots", "bracers", "cloak", "horse"});
    Press(Key::Escape);
    const Camera* overview = Camera::Main();
    // The game is sped up first, so the return to normal speed on entering the walk can be seen.
    TheGame::Get()->SetGameSpeedMultiplier(4);
    Press(Key::V);
    EXPECT_EQ(TheGame::Get()->GetSpeedMultiplier(), 1);
    EXPECT_FALSE(TheUI::Get()->Object().IsActive());
    const Vector3 from = Avatar().Feet();
    Hold(Key::S, 1.5f);
    EXPECT_GT(Distance(Avatar().Feet(), from), 2);
    Shot("stroll");
    Press(Key::V);
    // Leaving gives back the very camera that was there before, hence the comparison of addresses.
    EXPECT_EQ(Camera::Main(), overview);

    // The same way in and out by touch, which must also leave the cursor free and the colony's
    // windows on show.
    Tap(Label::Icon("battle/walk"));
    EXPECT_NE(Camera::Main(), overview);
    Tap({"Overview", "俯瞰"});
    EXPECT_TRUE(TheUI::Get()->Object().IsActive());
    EXPECT_FALSE(Cursor::IsLocked());
}

TEST_F(Battle, LongEveryCityHasItsField) {
    frame_time = 0.1f;
    for (CityData* city : std::vector(CityData::GetAll())) {
        // Fills in what a march would have left behind and loads the field directly, so every city
        // is covered without a trip over the map.
        ArmyManager::targetCity = city;
        ArmyManager::soldiers = {};
        for (const char* unit : {"spearman", "archer"}) ArmyManager::soldiers.Add(ItemData::Get(unit), 9);
        ASSERT_TRUE(Scene::Load(city->BattleSceneName));
        Wait(4);
        const int each = MapManager::DefendersFor(city->maxDefence, false);
        // Each kind of defender comes in equal number: with two kinds and 12 of each, 24 enemies.
        EXPECT_EQ(Field().Enemies.size(), city->defenceWarriors.size() * static_cast<std::size_t>(each));
        // Measured after four seconds, so defenders who stay where they were placed on a wide
        // field are found out.
        EXPECT_LT(Distance(NearestEnemy(), Avatar().Feet()), 62)
            << "the defenders of " << city->id << " are on their way";
        Shot(city->id);
    }
}

}  // namespace
}  // namespace Marrowvale
