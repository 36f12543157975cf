/*
 * Tests a colony in play: its people work, build, eat, fight and carry on after a load. Each test
 * founds a colony with the scripted story switched off, sets up a situation by mouse and keys or
 * directly through the game's objects, and waits for the outcome. The fixture's helpers find free
 * plots and trees that can be clicked, and bring on raiders. The two tests whose names begin with
 * Long cover ten days of jobs, and the slots of one kind of object after another.
 */
#include <map>

#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/spawn_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_controls.h"
#include "interface/panels/person_panels.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "units/combat/destructible.h"
#include "world/areas/pioneer_flag.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/spawnable.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

constexpr Vector3 kChestHigh{0, 1, 0};
constexpr Vector3 kOpenGround{0, 0, -22};  // from the flag; nothing grows there

int Stocked(std::string_view item) {
    return Inventory::GetGlobal()->CountItem(ItemData::Get(item));
}

bool IsDoing(const Colonist& colonist, std::string_view action) {
    return colonist.GetCurrentAction() == ActionBasic::Get(action);
}

Vector3 Flag() {
    return PioneerFlag::GetMain()->Position();
}

Colonist& Founder(std::string_view kind) {
    return *Colonist::Get(ColonistData::Get(kind));
}

Gatherable& NearestNode(std::string_view item) {
    return *Gatherable::GetNearest(ItemData::Get(item), Flag(), kInfinity);
}

/// The free, dry ground nearest to the flag, from `distance` outward.
Vector3 FindPlot(float distance = 12) {
    constexpr float kFromBuildings = 11;
    constexpr float kFromNodes = 4.5f;
    // Goes round in 36 steps of ten degrees, starting on the side opposite to Forward, and then
    // moves one unit outward. There is no outer limit, so it returns only with a plot.
    for (;; ++distance) {
        for (float heading = 180; heading < 540; heading += 10) {
            const Vector3 spot =
                Terrain::Get()->OnGround(Flag() + Quaternion::Yaw(heading) * Vector3::Forward() * distance);
            const Vector3 corners[] = {{4, 0, 4}, {4, 0, -4}, {-4, 0, 4}, {-4, 0, -4}};
            if (!FindNearest(Construction::GetAll(), spot, kFromBuildings) &&
                !Gatherable::GetNearest(spot, kFromNodes) && std::ranges::all_of(corners, [&](Vector3 to) {
                    return Buildable::IsBuildingLand(spot + to);
                }))
                return spot;
        }
    }
}

/// Notices a colonist who is supposed to be walking but stays in one spot.
class StuckWatch {
public:
    // In game seconds, since the time of a frame is multiplied by the speed: at speed 4, 5 seconds
    // of frame time use it up.
    static constexpr float kPatience = 20;

    /// Call once a frame.
    const Colonist* FindStuck() {
        for (const Colonist* colonist : Colonist::GetAll()) {
            Sighting& last = sightings[colonist->UID()];
            // The position is kept until he is more than 1 away from it, and not renewed each
            // frame. Slow steps therefore add up to progress, while somebody who jostles on the
            // spot is still caught. Not moving at all starts the count again, as he is then not
            // supposed to be walking.
            if (!colonist->GetCharacter()->IsMoving() || Distance(last.position, colonist->Position()) > 1)
                last = {colonist->Position(), 0};
            last.seconds += Time::Delta() * TheGame::Get()->GetSpeedMultiplier();
            if (last.seconds > kPatience) return colonist;
        }
        return nullptr;
    }

private:
    struct Sighting {
        Vector3 position;
        float seconds = 0;
    };

    std::map<std::string, Sighting> sightings;
};

class Colony : public Playtest {
protected:
    void Found(std::string_view scene = "Colony_Bagdad") {
        Start(scene);
        Wait(1);
        Scene::FindNamed("Story")->SetActive(false);  // its raids and storms have tests of their own
    }

    Construction& OpenSite(std::string_view building) { return Build(building, FindPlot()); }

    /// A point on the trunk of a tree by the open ground that nothing hides from the camera.
    Vector3 SpotATree() {
        std::vector<Gatherable*> trees = Gatherable::GetAll().Copy();
        std::erase_if(trees, [](const Gatherable* node) { return node->GetItem() != ItemData::Get("wood"); });
        std::ranges::sort(trees, {}, [](const Gatherable* tree) {
            return Distance(tree->Position(), Flag() + kOpenGround);
        });
        for (const Gatherable* tree : trees) {
            // Only points, without a click, and asks the game what a click would pick. A tree
            // behind something else is passed over, and the selection stays as it was.
            MoveMouse(Reveal(tree->Position() + kChestHigh));
            if (TheControls::Get()->GetClickedSelect() == tree->GetSelectable())
                return tree->Position() + kChestHigh;
        }
        GiveUp("No tree can be clicked");
    }

    /// Sends the woodcutter to a tree with `point`, a click or a tap, and watches a whole round.
    void FellAndStore(const std::function<void(Vector3)>& point) {
        Found();
        Colonist& woodcutter = Founder("woodcutter");
        Shot("founded");
        point(woodcutter.Position() + kChestHigh);
        // Stops here if the first click missed him, since the next one would then be an order to
        // nobody.
        ASSERT_TRUE(woodcutter.GetSelectable()->IsSelected());
        point(SpotATree());
        ASSERT_TRUE(woodcutter.GetActionTarget() && woodcutter.GetActionTarget()->GetGatherable());

        const int before = Stocked("wood");
        WaitUntil("the first logs", [&] { return woodcutter.GetInventory()->CountItems() > 2; });
        Hold(Key::E, 1.5f);  // the tree stands between him and the camera
        PanTo(woodcutter.Position());
        TurnWheel(8);
        Shot("felling");
        WaitUntil(
            "a full bag", [&] { return woodcutter.GetInventory()->IsMax(); }, 40);
        Wait(0.3f);
        Shot("carrying");
        WaitUntil("the wood to be stored", [&] { return woodcutter.GetInventory()->IsEmpty(); });
        // He empties a full bag, so the stock must rise by exactly his cargo limit. That holds
        // only while nobody else brings in or uses wood.
        EXPECT_EQ(Stocked("wood"), before + woodcutter.GetInventory()->GetCargoMax());
        // No new order is given: the bag filling again shows that the round repeats by itself.
        WaitUntil("the felling to go on", [&] { return !woodcutter.GetInventory()->IsEmpty(); });
    }

    void SaveAndLoad() {
        Wait(1);  // tasks are written down twice a second
        SaveGame();
        LoadGame();
    }

    /// Sends a newcomer to each slot, and counts those who get there.
    int FillSlots(Interactable& target) {
        int arrived = 0;
        // With no actions on offer, arriving leads to no work, and the walkers end up idle, which
        // the wait below counts on.
        target.actions.clear();
        // Each walker is measured against the slot he was given. Whoever stops 1.5 or more away
        // from it does not count, so a crowd in one place cannot pass for filled slots.
        target.onInteract.Connect(&target, [&](const Character* walker) {
            const Vector3 slot =
                target.GetInteractPosition(walker->ground_layer, walker->GetTargetPosIndex());
            arrived += Distance(walker->Position(), slot) < 1.5f ? 1 : 0;
        });
        WaitFrames();
        for (int slot = 0; slot < target.use_max; ++slot)
            Colonist::Create(ColonistData::Get("settler"), Flag() + Vector3{2, 0, 0})
                ->Order(nullptr, &target);
        // Counts the idle of the whole colony, so it must hold nobody but these newcomers.
        WaitUntil("everybody to stop",
                  [&] { return ColonistManager::Get()->CountIdles() == target.use_max; });
        // The handler refers to the local count, so it has to go before this method returns.
        target.onInteract.Disconnect(&target);
        for (const Colonist* walker : Colonist::GetAll()) walker->GetSelectable()->Remove();
        return arrived;
    }

    void Raid(std::initializer_list<std::string_view> band) { Raid(band, FindPlot(35)); }
    void Raid(std::initializer_list<std::string_view> band, Vector3 camp) {
        for (const std::string_view raider : band) {
            Spawnable::Create(SpawnData::Get(raider), camp);
            camp.x += 1.5f;
        }
    }
    static bool IsRaided() { return Selectable::GetRandom(GroupData::Get("raider")) != nullptr; }
};

TEST_F(Colony, AClickSendsAColonistToFellAndStore) {
    FellAndStore([this](Vector3 point) { ClickAt(point); });
}

TEST_F(Colony, ATapSendsAColonistToFellAndStore) {
    FellAndStore([this](Vector3 point) { TapAt(point); });
}

TEST_F(Colony, ASiteIsFinishedAndItsWorkshopProduces) {
    Found();
    Colonist& builder = Founder("builder");
    Press(Key::Space);  // or someone else would be given the job
    Construction& site = OpenSite("carpenter");
    ClickAt(builder.Position() + kChestHigh);
    ClickAt(site.Position() + kChestHigh);
    Press(Key::Space);
    frame_time = Time::kLongestFrame;
    // Asking for both tells a builder who follows the player's order from one who was given the
    // job by the game.
    WaitUntil("him to build", [&] { return IsDoing(builder, "build") && builder.IsManual(); });

    WaitUntil(
        "the walls to rise", [&] { return site.GetProgress() > site.GetProgressDuration() / 2; }, 90);
    PanTo(site.Position());
    TurnWheel(3);
    Shot("building");
    WaitUntil(
        "the workshop", [&] { return site.IsCompleted(); }, 90);
    WaitUntil(
        "planks", [] { return Stocked("plank") > 0; }, 60);
    Shot("producing");
}

TEST_F(Colony, ARaidIsBeatenOff) {
    Found();
    Raid({"bandit", "bandit", "bandit_archer"});
    const Colonist& champion = Founder("woodcutter");
    const Selectable& bandit = *Selectable::GetRandom(GroupData::Get("raider"));
    // Both taps fall between two presses of Space, so that neither man walks out from under the
    // pointer.
    Press(Key::Space);
    TapAt(champion.Position() + kChestHigh);
    TapAt(bandit.Position() + kChestHigh);
    ASSERT_EQ(champion.GetAction(), ActionBasic::Get("attack"));
    Press(Key::Space);
    const Colonist* defender = nullptr;
    WaitUntil("the colonists to fight", [&] {
        // The assignment is also the condition: the wait ends with the first colonist found
        // fighting, so `defender` is not null after it.
        return defender =
                   FindFirst(Colonist::GetAll(), [](const Colonist& one) { return IsDoing(one, "attack"); });
    });
    PanTo(defender->Position());
    TurnWheel(3);
    Wait(2);
    Shot("fighting");
    WaitUntil(
        "the last raider to fall", [] { return !IsRaided(); }, 120);
    Shot("beaten_off");
    // Of the six founders, two may fall. An average health below 100 shows that the raiders struck
    // back.
    EXPECT_GE(Colonist::CountPopulation(), 4);
    EXPECT_LT(ColonistManager::GetAverageAttribute(AttributeType::Health), 100);
    EXPECT_TRUE(Gatherable::GetNearest(ItemData::Get("coin"), Flag(), 60)) << "their purses";
}

TEST_F(Colony, AGhostHeldOverRaidersDoesNotHoldThemOff) {
    Found();
    const Vector3 camp = FindPlot(35);
    ChooseBuilding("tent");
    MoveMouse(Reveal(camp));
    MouseDown();  // the ghost shows, and stands among them
    Raid({"bandit", "bandit"}, camp);
    const Ref<Selectable> bandit = Selectable::GetRandom(GroupData::Get("raider"));
    // Being more than 8 from the camp is the proof, as raiders held up by the ghost would stay
    // near it.
    WaitUntil("the raiders to set out for the colony",
              [&] { return Distance(bandit->Position(), camp) > 8; });
    Shot("ghost_among_raiders");
    // The right button cancels while the left is still held, so that letting go of the left finds
    // no ghost to put down.
    MouseDown(MouseButton::Right);
    MouseUp(MouseButton::Right);
    MouseUp();
    EXPECT_EQ(TheControls::Get()->GetGhost(), nullptr);
}

TEST_F(Colony, TheFallenLeaveTheirLootOnlyOnce) {
    Found();
    Raid({"bandit"});
    Founder("miner").GetInventory()->AddItem(ItemData::Get("silk"), 10);
    WaitFrames();
    const auto purses = [] {
        return std::ranges::count(Gatherable::GetAll().Copy(), ItemData::Get("coin"), &Gatherable::GetItem);
    };
    Founder("miner").GetSelectable()->Kill();
    Selectable::GetRandom(GroupData::Get("raider"))->Kill();
    // Counted after both deaths and before the first save. Both loads are measured against this
    // figure, so a purse dropped again by a loaded body would show.
    const auto dropped = purses();
    for (int load = 0; load < 2; ++load) {  // the first time, the bodies still lie there
        SaveAndLoad();
        EXPECT_EQ(Stocked("silk"), 5);
        EXPECT_EQ(purses(), dropped);
        // Six founders less the miner.
        EXPECT_EQ(Colonist::CountPopulation(), 5);
        EXPECT_FALSE(IsRaided());
    }
}

TEST_F(Colony, AColonistEatsSleepsAndRestsWhenTold) {
    Found();
    Colonist& colonist = Founder("woodcutter");
    ColonistAttribute& needs = *colonist.GetAttributes();
    ClickAt(colonist.Position() + kChestHigh);
    ASSERT_TRUE(colonist.GetSelectable()->IsSelected());
    Press(Key::Digit3);
    // Lowers one need, gives the order, waits for the need to rise to `to`, and then for him to be
    // idle or back at work. High values mean satisfied, so hunger going from 60 to 65 means that
    // he has eaten. The orders reach him because he stays selected from the start.
    const auto restores = [&](AttributeType need, float from, float to, const std::function<void()>& order) {
        needs.SetAttribute(need, from);
        order();
        WaitUntil(
            "the need to be met", [&] { return needs.GetAttributeValue(need) >= to; }, 10);
        WaitUntil(
            "him to be done", [&] { return colonist.IsIdle() || colonist.IsWorking(); }, 3);
        EXPECT_FALSE(colonist.GetCharacter()->IsCustomAnim() && colonist.IsIdle());
    };
    restores(AttributeType::Hunger, 60, 65, [&] { Click(Label("Eat", "进食").In(*ColonistPanel::Get())); });
    restores(AttributeType::Health, 85, 99, [&] { Click(Label("Sleep", "睡觉").In(*ColonistPanel::Get())); });
    restores(AttributeType::Happiness, 85, 99,
             [&] { Click(Label("Rest", "休息").In(*ColonistPanel::Get())); });
    restores(AttributeType::Happiness, 85, 99,
             [&] { ClickAt(UniqueID::GetByID("start_house")->Position() + kChestHigh); });
}

TEST_F(Colony, EachKindOfWorkGoesOnAfterALoad) {
    Found();
    frame_time = Time::kLongestFrame;
    // Leaves out the woodcutter, whose felling was ordered by hand and would otherwise answer for
    // "gather". He is looked up again at each call, so no reference from before a load is used
    // after it.
    const auto anybody_else = [](std::string_view action) {
        return [action] {
            return FindFirst(Colonist::GetAll(), [&](const Colonist& one) {
                return &one != &Founder("woodcutter") && IsDoing(one, action);
            });
        };
    };
    const auto resumes = [&](std::string_view action) {
        WaitUntil(action, anybody_else(action), 60);
        SaveAndLoad();
        WaitUntil(std::string(action) + " after the load", anybody_else(action), 10);
    };

    ClickAt(Founder("woodcutter").Position() + kChestHigh);
    ClickAt(SpotATree());
    Click({"Unselect", "取消选择"});
    WaitUntil(
        "the felling", [] { return IsDoing(Founder("woodcutter"), "gather"); }, 60);
    SaveAndLoad();
    // Read after the load, so that only wood delivered in the loaded game counts.
    const int wood = Stocked("wood");
    WaitUntil(
        "the wood to come in", [&] { return Stocked("wood") > wood; }, 60);

    // The well and the orchard are staffed from the start.
    resumes("gather");
    resumes("factory");
    OpenSite("house");
    resumes("build");
    // Nobody is told to rest here; the low value alone has to bring it about.
    Founder("miner").GetAttributes()->SetAttribute(AttributeType::Happiness, 20);
    resumes("rest");

    Spawnable::Create(SpawnData::Get("marauder"), Flag() + Vector3{0, 0, -3});
    resumes("attack");
    EXPECT_EQ(Colonist::CountPopulation(), 6);
    Shot("resumed");
}

TEST_F(Colony, WorkThatCannotBeDoneHoldsUpNoOther) {
    Found();
    const Vector3 barren = Terrain::Get()->OnGround(Flag() + kOpenGround);
    Spawnable::Create(SpawnData::Get("iron_deposit"), barren);
    Zone::Create(ZoneType::Harvest, barren, 10)->GetWorkable()->SetWorkerAmount(1);
    // Makes sure that the mansion is beyond the stock. Were it paid for, it would be work that can
    // be done, and would test nothing.
    ASSERT_FALSE(Construction::Place(ConstructionData::Get("mansion"), FindPlot(), {})->HasPaidCost());
    // The places for workers that it will have must neither keep its builder off nor send him home.
    const Construction& orchard = Build("orchard", FindPlot(35));
    WaitUntil("a builder at the farther site", [&] { return orchard.GetProgress() > 0; });
    const Colonist* builder = orchard.GetComponent<Workable>()->GetAssignedWorkers().at(0);
    // Two seconds on, the same man must still be building, which catches one who starts and is
    // then sent away.
    Wait(2);
    EXPECT_TRUE(IsDoing(*builder, "build"));
    NearestNode("stone").GetWorkable()->SetWorkerAmount(1);
    WaitUntil("a quarrier", [] { return ColonistManager::CountGathering(ItemData::Get("stone")) > 0; });
}

TEST_F(Colony, LongTenDaysOfJobsLeaveNobodyStuck) {
    const std::vector<CityData*> cities = Resources::LoadAll<CityData>();
    // The seed picks the city and wraps round: with five cities, seeds 1 and 6 would both give the
    // first. The scene is named after the id with a capital letter, as in Colony_Bagdad.
    std::string city = cities[(options.seed - 1) % cities.size()]->id;
    city[0] = static_cast<char>(std::toupper(city[0]));
    Found("Colony_" + city);
    for (int newcomer = 0; newcomer < 4; ++newcomer)
        Colonist::Create(ColonistData::Get("child"), Flag() + Vector3{2, 0, 0});
    for (const char* item : {"wood", "stone"}) {
        Zone& zone = *Zone::Create(ZoneType::Harvest, NearestNode(item).Position(), 40);
        zone.SetPriority(ItemData::Get(item));
        // Three in each zone and one in the new orchard make seven places. The well and the
        // orchard that are staffed from the start bring them to the nine named below.
        zone.GetWorkable()->SetWorkerAmount(3);
    }
    Construction::Create(ConstructionData::Get("orchard"), FindPlot())
        ->GetComponent<Workable>()
        ->SetWorkerAmount(1);
    Press(Key::Digit3);
    frame_time = 1.0f / 15;

    StuckWatch watch;
    for (int day = 1; day <= 10; ++day) {
        Press(Key::X);  // an unattended colony wastes away
        Construction::Place(ConstructionData::Get(day % 3 == 0 ? "orchard" : "stockpile"), FindPlot(), {});
        int frames = 0;
        int busy = 0;
        // Runs frame by frame until the game's day changes. Each frame adds the number of people
        // who are not idle, and dividing by the frames gives the day's average, rounded down: 5400
        // over 1000 frames is 5, which just passes.
        for (; SaveData::Get()->day == day; ++frames) {
            WaitFrames();
            busy += Colonist::CountPopulation() - ColonistManager::Get()->CountIdles();
            if (const Colonist* stuck = watch.FindStuck()) {
                PanTo(stuck->Position());
                GiveUp(stuck->GetName() + " is stuck at " + Vector3Data(stuck->Position()).ToString());
            }
        }
        EXPECT_GE(busy / frames, 5) << "of nine places, "
                                    << "in " << city << " on day " << day;
    }
    EXPECT_GT(Stocked("wood") + Stocked("stone"), 2000);
    // Six founders and four newcomers, with no one lost. By now the children must have become
    // something else, as none may be left.
    EXPECT_EQ(Colonist::CountPopulation(), 10);
    EXPECT_FALSE(Colonist::Get(ColonistData::Get("child")));
    EXPECT_FALSE(
        FindFirst(Construction::GetAll(), [](const Construction& site) { return site.IsConstructing(); }));
    Wait(60);
    Shot("day_eleven");
}

TEST_F(Colony, LongEverySlotCanBeReachedAtAnySpeedAndFrameRate) {
    Found();
    // FillSlots counts idle colonists, so the founders have to go first. The manager is switched
    // off to keep it from giving the newcomers other work.
    for (Colonist* founder : Colonist::GetAll().Copy()) founder->GetSelectable()->Remove();
    ColonistManager::Get()->SetEnabled(false);
    std::vector<MVData*> kinds(ConstructionData::GetAll().begin(), ConstructionData::GetAll().end());
    kinds.insert(kinds.end(), SpawnData::GetAll().begin(), SpawnData::GetAll().end());
    const Vector3 plot = Terrain::Get()->OnGround(Flag() + kOpenGround);
    // Pairs of speed and frames a second. The game time that one frame covers goes from 4 / 144 =
    // 0.028 to 4 / 15 = 0.267 seconds, almost tenfold, so that both short and long steps are
    // tried.
    const std::pair<float, float> paces[] = {{1, 15}, {2, 60}, {4, 15}, {4, 144}};

    for (MVData* kind : kinds) {
        SceneObject* object = MVObject::Create(kind, plot);
        if (!object) continue;
        // Characters are not tested as targets, and an object without an Interactable gives null
        // as well. The loop below then ends at once, and the object is only removed.
        auto* target = object->GetComponent<Character>() ? nullptr : object->GetComponent<Interactable>();
        for (const auto& [speed, frame_rate] : paces) {
            if (!target) break;
            TheGame::Get()->SetGameSpeedMultiplier(speed);
            frame_time = 1 / frame_rate;
            EXPECT_EQ(FillSlots(*target), target->use_max)
                << kind->AssetName() << " at speed " << speed << " and " << frame_rate << " frames a second";
        }
        // The next kind is set up on the same plot, so this one has to be gone first.
        object->GetComponent<Selectable>()->Remove();
        WaitFrames();
    }
}

}  // namespace
}  // namespace Marrowvale
