/*
 * Plays a sound colony for a while, saves it, then loads one damaged copy after another and checks
 * that the game can still be played. Both ways of damaging begin from the same sound bytes, so one
 * round's harm doesn't pile up in the next. Values are spoiled in a decoded save that is then
 * encoded again, while bytes are spoiled in the raw file and kept only if it still decodes. Both
 * leave the current scene as it was.
 */
#include <fmt/core.h>

#include <limits>

#include "core/game/the_game.h"
#include "core/save/save_format.h"
#include "core/save/save_system.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf/format.h"
#include "play/soak/monkey.h"
#include "play/soak/prosperity.h"
#include "play/soak/save_values.h"

namespace Marrowvale {
namespace {

constexpr float kSavesPerMinute = 4;
constexpr int kMovesInEach = 12;
// Each is paired with the type it replaces: 0 and -1 try empty and negative counts, and the two
// limits try arithmetic that overflows.
constexpr int kOddCounts[] = {
    0, -1, 1, 1000, 1'000'000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
constexpr float kOddAmounts[] = {0, -1, 1e-30f, 500, -1e4f, 3e9f, -1e20f, std::numeric_limits<float>::max()};

/// Gives some of a game's values an absurd one in their place. Ids and names are mixed up among themselves.
struct Spoiler {
    // A strike flips the flag and a miss leaves it, since comparing with false changes nothing.
    void operator()(bool& flag) { flag = flag != Strikes(); }
    void operator()(int& count) {
        if (Strikes()) count = chance.Pick(kOddCounts);
    }
    void operator()(float& amount) {
        if (Strikes()) amount = chance.Pick(kOddAmounts);
    }
    void operator()(std::string& text) {
        // Joins the pool before the draw, so a later text can take the place of an earlier one,
        // and a struck text may even draw itself.
        texts.push_back(text);
        if (Strikes()) text = chance.Pick(texts);
    }
    bool Strikes() { return chance.Value() < share; }

    Random& chance;
    float share;
    std::vector<std::string> texts{"", "no_such_id", "\xff\xfe<icon="};
};

template <class... Maps>
void DropEntries(Spoiler& spoiler, Maps&... maps) {
    const auto thin = [&](auto& map) {
        for (const auto& key : map.Keys()) {
            if (spoiler.Strikes()) map.Remove(key);
        }
    };
    (thin(maps), ...);
}

std::string SpoilValues(const std::string& bytes, Random& chance) {
    const std::unique_ptr<SaveData> save = SaveFormat::Decode(bytes);
    const std::string scene = save->current_scene;
    // The exponent runs from -2 to -0.3, so the share of spoiled values lies between 1% and about
    // 50%, with light damage as likely as heavy.
    Spoiler spoiler{chance, std::pow(10.0f, chance.Range(-2.0f, -0.3f))};
    ForEachSavedValue(*save, spoiler);
    DropEntries(spoiler, save->characters, save->colonists, save->soldiers, save->npcs, save->buildings,
                save->inventories, save->barrack_inventories, save->citys, save->attributes,
                save->unique_ints, save->unique_floats, save->unique_strings);
    // The spoiler has visited this text like the others, so the scene is put back before encoding.
    save->current_scene = scene;
    return SaveFormat::Encode(*save);
}

/// Changes one byte after another, and keeps each change that the reader lets through.
std::string SpoilBytes(std::string bytes, Random& chance) {
    const std::string scene = SaveFormat::Decode(bytes)->current_scene;
    for (int attempt = 0; attempt < 150; ++attempt) {
        char& byte = bytes[static_cast<std::size_t>(chance.Range(0, static_cast<int>(bytes.size())))];
        const char before = std::exchange(byte, static_cast<char>(chance.Next()));
        try {
            const std::unique_ptr<SaveData> read = SaveFormat::Decode(bytes);
            // A change that decodes but leads to another scene is undone as well, so that later
            // attempts build on bytes that still name the first one.
            if (!read || read->current_scene != scene) byte = before;
        } catch (const Nrbf::Error&) {
            byte = before;
        }
    }
    return bytes;
}

using MutatedSave = Monkey;

TEST_F(MutatedSave, LoadsAndPlays) {
    Start("Colony_Bagdad");
    MakeProsperous(chance);
    ExpectWayOut();
    Wait(5);
    ASSERT_TRUE(TheGame::Get()->Save("sound"));
    const std::string sound = Files::Read(SaveSystem::GetPath("sound"));

    // At 4 saves a minute, 2 minutes make 8 rounds. Rounding up gives even a very short run one
    // round.
    for (int index = 0; index < CeilToInt(options.minutes * kSavesPerMinute); ++index) {
        SCOPED_TRACE(fmt::format("save {}", index));
        ArmWatchdog();
        Files::Replace(SaveSystem::GetPath("odd"),
                       index % 4 == 3 ? SpoilBytes(sound, chance) : SpoilValues(sound, chance));
        ASSERT_TRUE(TheGame::Load("odd"));
        WaitFrames(3);
        ExpectWayOut();
        Wait(1);
        // Sets the clock 0.01 hours before the end of the day, so the turn of the day is close at
        // hand during the next wait.
        SaveData::Get()->day_time = TheGame::kHoursPerDay - 0.01f;
        Wait(1);
        for (int move = 0; move < kMovesInEach; ++move) Fidget();
        ExpectFinite();
    }
}

}  // namespace
}  // namespace Marrowvale
