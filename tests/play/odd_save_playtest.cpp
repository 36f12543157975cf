/*
 * Writes saves with absurd contents, loads them and checks that the game keeps running on usable
 * values. The first test makes one sound save, then for each bad value reads it afresh, spoils one
 * group of fields, stores it under another name and plays on for a while. The second gives the
 * colonists enormous names, goes through the menu to load them, and measures the log meanwhile.
 * The spoilers change only entries that a save already holds, so the colony must be furnished
 * before it is saved.
 */
#include <cmath>
#include <limits>

#include "core/data/item_data.h"
#include "core/data/spawn_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/services/the_camera.h"
#include "interface/panels/person_panels.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "play/support/playtest.h"
#include "units/colonists/colonist.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

using OddSave = Playtest;

// Overwrites the values under the existing keys and adds none, so an empty map stays empty.
template <class Value>
void Fill(StringMap<Value>& values, Value value) {
    for (const std::string& key : values.Keys()) values[key] = value;
}

void SpoilCounts(SaveData& save, int count) {
    save.day = count;
    Fill(save.unique_ints, count);
    Fill(save.tech_completed, count);
    for (const auto& [uid, pile] : save.items) pile->quantity = count;
    for (const auto& [uid, stock] : save.inventories) Fill(stock->items, count);
}

void SpoilAmounts(SaveData& save, float amount) {
    save.day_time = save.master_volume = save.music_volume = save.sfx_volume = amount;
    Fill(save.unique_floats, amount);
    Fill(save.tech_progress, amount);
    for (const auto& [uid, colonist] : save.colonists) {
        colonist->growth = amount;
        Fill(colonist->xps, amount);
        for (const AttributeType need : colonist->attributes.Keys())
            colonist->SetAttributeValue(need, amount);
    }
    for (const auto& [uid, zone] : save.zones) zone->size = amount;
    for (const auto& [uid, site] : save.buildings) site->build_progress = amount;
}

// The values go into the pose as they are, without normalising the rotation. With 0 the quaternion
// is all zeros, which stands for no rotation at all.
void SpoilPoses(SaveData& save, float value) {
    const Vector3 pos{value, value, -value};
    const Quaternion rot{value, value, 0, value};
    save.camera_pos = pos;
    save.camera_rot = rot;
    const auto move = [&](const auto& records) {
        for (const auto& [uid, record] : records) {
            record->pos = pos;
            // Some record types have no rotation, and this leaves the line out for them at compile
            // time.
            if constexpr (requires { record->rot; }) record->rot = rot;
        }
    };
    move(save.buildings);
    move(save.characters);
    move(save.spawned_objects);
    move(save.zones);
    move(save.items);
    for (const auto& [uid, colonist] : save.colonists) colonist->tpos = pos;
}

// An infinite or NaN component carries through the squares and the sum, so one check covers both
// vectors.
bool IsFinite(const SceneObject& object) {
    return std::isfinite(object.Position().LengthSquared() + object.Forward().LengthSquared());
}

TEST_F(OddSave, AbsurdNumbersLoadAndRun) {
    Start("Colony_Bagdad");
    // One of each kind of thing gives the spoilers records to work on: buildings, a zone, an item,
    // an animal and some progress in a technology.
    const Vector3 common{0, 0, -17};
    Construction::Place(ConstructionData::Get("house"), common, {});
    Construction::Create(ConstructionData::Get("carpenter"), common + Vector3{8, 0, 0});
    Zone::Create(ZoneType::Harvest, common, 20)->GetBuildable()->FinishBuild();
    Item::Create(ItemData::Get("wood"), common - Vector3{5, 0, 0}, 5);
    Spawnable::Create(SpawnData::Get("gazelle"), common - Vector3{8, 0, 0});
    SaveData::Get()->SetTechProgress("tech_masonry", 1);
    Wait(1);
    ASSERT_TRUE(TheGame::Get()->Save("sound"));

    // Each call starts again from the sound save, so damage does not pile up from one value to the
    // next. A failed ASSERT leaves only this lambda, and the remaining values are still tried.
    const auto survives = [&](auto spoil, auto value) {
        SCOPED_TRACE(value);
        const std::unique_ptr<SaveData> save = SaveSystem::LoadFile("sound");
        spoil(*save, value);
        ASSERT_TRUE(SaveSystem::SaveFile("odd", *save) && TheGame::Load("odd"));
        WaitFrames(3);
        Zone::GetAll()[0]->GetSelectable()->Select();
        Wait(1.5f);
        EXPECT_TRUE(IsFinite(TheCamera::Get()->Object()));
        for (const Selectable* object : Selectable::GetAll())
            ASSERT_TRUE(IsFinite(object->Object())) << object->Object().name;
        const float hour = SaveData::Get()->day_time;
        // NaN fails the first comparison, so it cannot slip through as an hour.
        EXPECT_TRUE(hour >= 0 && hour < TheGame::kHoursPerDay) << hour;
    };
    // The largest and smallest int overflow at the first step outward, which shows up sums made
    // without a limit.
    for (const int count : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        survives(SpoilCounts, count);
    for (const float value : {std::numeric_limits<float>::max(), -1e30f}) survives(SpoilAmounts, value);
    for (const float value : {std::numeric_limits<float>::max(), -1e12f, 0.0f}) survives(SpoilPoses, value);
}

/// Counts what reaches the log while it lives, and passes it on.
class LogMeter {
public:
    // Redirect hands back the sink it replaces. The empty one is set only to obtain it, so that
    // previous is ready before the counting sink can call it.
    LogMeter() : previous(Log::Redirect({})) {
        Log::Redirect([this](Log::Level level, std::string_view line) {
            // The extra one stands for the line's end.
            bytes += line.size() + 1;
            longest = std::max(longest, line.size());
            previous(level, line);
        });
    }
    ~LogMeter() { Log::Redirect(previous); }
    // The sink holds this object's address, so a copy would restore the log while the first is
    // still counting.
    LogMeter(const LogMeter&) = delete;
    LogMeter& operator=(const LogMeter&) = delete;

    std::size_t bytes = 0;
    std::size_t longest = 0;

private:
    Log::Sink previous;
};

TEST_F(OddSave, NamesOfAMegabyteAreCutOnLoadAndFitTheirPanels) {
    Start("Colony_Bagdad");
    Wait(1);
    ASSERT_TRUE(TheGame::Get()->Save("long"));
    const std::unique_ptr<SaveData> save = SaveSystem::LoadFile("long");
    // Whole phrases are added until the name reaches 1,048,576 bytes, so it ends a little past
    // that and never within a character.
    std::string name;
    while (name.size() < std::size_t{1} << 20) name += "Salim 萨利姆 ibn Abd al-Rahman ";
    for (const auto& [uid, colonist] : save->colonists) colonist->name = name;
    ASSERT_GE(save->colonists.size(), 4u);
    ASSERT_TRUE(SaveSystem::SaveFile("long", *save));

    // Declared after the save is written, so it measures the loading and the panels alone.
    const LogMeter log;
    Start();
    Press(Key::Escape);  // the intro, where the build has baked one
    Click({"Continue", "继续游戏"});
    WaitFor({"Enter", "进入"});
    Click({"Enter", "进入"});
    WaitForScene("Colony_Bagdad");
    CloseHelp();
    Click(Label({"Idle", "空闲"}).In(*Scene::FindNamed("Idle")));
    ASSERT_EQ(Colonist::GetAllSelected().size(), 1u);
    const std::string& cut = Colonist::GetAllSelected()[0]->GetName();
    // The expected text is cut from the full name by characters, as a cut by bytes could split a
    // Chinese one.
    EXPECT_EQ(cut, FirstCharacters(name, SavePersonData::kLongestName));
    // Elided where the panel ends, which the shot's audit holds it to.
    EXPECT_TRUE(Sees(Label::Containing("Salim 萨利姆").In(*ColonistPanel::Get())));
    Shot("named");
    Click({"Work", "工作"});
    Shot("work");
    EXPECT_LT(log.longest, Log::kLongestLine);
    // The limit is 102,400 bytes, so a single name logged in full would break it ten times over.
    EXPECT_LT(log.bytes, std::size_t{100} << 10);
}

}  // namespace
}  // namespace Marrowvale
