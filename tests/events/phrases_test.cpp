/*
 * Checks the phrases in which stories are written: conditions, effects, codes inside texts, and
 * the messages for phrases that are wrong. Most tests write a story with Tell, trigger its events
 * and compare the saved data or the scene with what the phrases promise. Conditions are also asked
 * directly, without starting their event. The quest test calls the quest's own methods and follows
 * the manager's signals, and the last test loads one faulty story for each mistake.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data/custom_datas.h"
#include "core/data/quest_data.h"
#include "core/services/the_audio.h"
#include "events/dialogue/event_tool.h"
#include "events/quest_manager.h"
#include "events/story_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/resource/template.h"
#include "world/areas/region.h"
#include "world/objects/selectable.h"

namespace Marrowvale {
namespace {

using StoryPhrases = StoryFixture;
using testing::HasSubstr;

TEST_F(StoryPhrases, ConditionsSeeWhatEffectsDid) {
    // The values follow from "setup" below. Dates: 12 - 2 = 10, and paying 3 of food takes them to
    // 7. Paying 5 coins with none held leaves 0. Laps: 2 + 3 = 5. For b the last assignment, 4,
    // counts, so a = 3 is less. Two unset words are equal, and an unset amount is 0. Day 15 is
    // weekday 1 because 15 = 2 * 7 + 1. Words are not ranked by the alphabet: yes >= no is
    // expected to fail.
    const std::pair<const char*, bool> cases[] = {
        {"item date == 7", true},
        {"items food > 7", false},
        {"item coin == 0", true},
        {"tech writing", true},
        {"not tech writing", false},
        {"quest errand active", true},
        {"quest errand completed", false},
        {"not quest errand failed", true},
        {"progress errand laps == 5", true},
        {"count a == 3", true},
        {"count a < count b", true},
        {"count b <= count a", false},
        {"amount x == 1.5", true},
        {"amount x > amount unset", true},
        {"word w == yes", true},
        {"word w >= no", false},
        {"word w < zebra", true},
        {"word unset != word nor_this", false},
        {"roll die <= 6", true},
        {"roll die > 0", true},
        {"day == 15", true},
        {"weekday == 1", true},
        {"hour >= 7", false},
        {"mode free", true},
        {"mode trade_tycoon", false},
        {"ran setup", true},
        {"prop stone shown", false},
        {"prop stone inside yard", true},
        {"tagged rock == 1", true},
        {"colonists > 0", false},
        {"chance 100%", true},
    };
    // The stone lies 40 above the yard and still counts as inside, since height is ignored. Once
    // hidden it is no longer shown, and of the two rocks one is counted.
    std::string story = R"(
stone: {prop: {tag: rock, position: [12, 40, 12]}}
pebble: {prop: {tag: rock}}
setup:
  when: start
  do: [gain 12 date, pay 2 date, pay 3 of food, pay 5 coin, learn writing, start quest errand,
       progress errand laps = 2, progress errand laps += 3, count a += 3, count b = 9, count b = 4,
       amount x = 1, amount x += 0.5, word w = yes, roll die up to 6, hide prop:stone]
)";
    // Each phrase becomes the condition of an event numbered by its place, so the loop below finds
    // it by the same index.
    for (int index = 0; const auto& test : cases)
        story += fmt::format("ask{}:\n  if: {}\n", index++, test.first);
    Tell(story);
    Settle();
    Saved().day = 15;
    for (int index = 0; const auto& [phrase, holds] : cases)
        EXPECT_EQ(Event(fmt::format("ask{}", index++)).AreConditionsMet(), holds) << phrase;

    // The letter of a code may be a capital. An unset number gives 0, while an unknown letter or
    // speaker gives nothing. Codes without a name, with two letters or without a closing bracket
    // stay as written.
    EXPECT_EQ(
        EventTool::ReplaceCodes("[i:a]/[I:a] [f:x] 和[s:w] [i:unset] ([x:a][t:nobody]) [i:] [ii:a] [i:a"),
        "3/3 1.5 和yes 0 () [i:] [ii:a] [i:a");
}

TEST_F(StoryPhrases, EffectsMakeNameAndRemoveObjects) {
    Resources::Provide("templates/test_goat.yaml", "Selectable: {groups: [herd]}");
    // "last" is the last of the five spawned, so the name goes to goats[4]. Destroying a name that
    // nobody bears does no harm to the others.
    Tell(R"(
herd: {when: start, do: [spawn 5 test_goat at yard, name last as youngest, destroy named:nobody]}
cull: {do: destroy 50%:herd}
)");
    Settle();
    // A reference to the live list, so the count after the cull is read from it without asking
    // again.
    const auto& goats = Selectable::GetAll();
    ASSERT_EQ(goats.size(), 5u);
    for (const Selectable* goat : goats) EXPECT_TRUE(Region::Get("yard")->IsInsideXZ(goat->Position()));
    EXPECT_NE(goats[0]->Position(), goats[1]->Position());
    EXPECT_EQ(Manager().GetCustomTarget("youngest"), &goats[4]->Object());

    // Half of 5 is rounded up: 3 goats go and 2 remain.
    Event("cull").Trigger();
    Settle();
    EXPECT_EQ(goats.size(), 2u);
}

TEST_F(StoryPhrases, EffectsPlaySoundsAndCallOperations) {
    Resources::Provide("audio/effects/drum.yaml", "layers: [{wave: Noise, attack: 1, decay: 5}]");
    Tell(R"(
lamp: {prop: {}}
feast:
  do:
    - sound effects/drum
    - music effects/drum on tent
    - call lamp:SceneObject.SetActive(false)
dawn: {if: not prop lamp shown, do: silence tent}
)",
         "Audio: {extends: audio_manager}");
    const TheAudio& audio = *TheAudio::Get();
    EXPECT_FALSE(Event("dawn").AreConditionsMet());
    // Hiding the lamp by a called operation is what makes the condition of "dawn" true afterwards.
    Event("feast").Trigger();
    Settle();
    ASSERT_TRUE(audio.GetChannel("story"));
    EXPECT_EQ(audio.GetChannel("story")->Clip(), AudioClip::Find("effects/drum"));
    // Longer than the drum's attack of 1 and decay of 5 together, so the music can only still be
    // playing if it repeats.
    RunFor(8, 0.1f);
    EXPECT_TRUE(audio.IsMusicPlaying("tent")) << "it loops";

    Event("dawn").TriggerIfConditionsMet();
    Settle();
    EXPECT_FALSE(audio.IsMusicPlaying("tent"));
}

TEST_F(StoryPhrases, AColonyAttributeStaysWithinItsRange) {
    Tell("chill: {do: [colony heat = 500, colony heat += -30]}");
    // 500 is cut to 100 at once, and 100 - 30 = 70. Were the range applied only at the end, 470
    // would become 100.
    Saved().attributes[AttributeType::Heat] = 10;
    Event("chill").TriggerImmediately();
    EXPECT_EQ(Saved().GetAttributeValue(AttributeType::Heat), 70);
}

TEST_F(StoryPhrases, DisasterGrowsLikelierAsTheEnvironmentSinks) {
    Tell("storm: {if: custom barren}");
    // Each call of AreConditionsMet rolls anew, so the count measures the chance. The results fit
    // (19 - environment) / 19: 0 gives all 1900, 10 gives 9 / 19 of them, which is 900, and 19
    // gives none. The margin of 100 is more than four standard deviations.
    const auto storms = [](int environment) {
        Saved().SetCustomInt(CustomDatas::ENVIRONMENT_VALUE, environment);
        int count = 0;
        for (int day = 0; day < 1900; ++day) count += Event("storm").AreConditionsMet();
        return count;
    };
    EXPECT_EQ(storms(0), 1900);
    EXPECT_NEAR(storms(10), 900, 100);
    EXPECT_EQ(storms(19), 0);
}

TEST_F(StoryPhrases, AQuestMovesOnlyWhereItMay) {
    Tell("nothing: {}");
    QuestData& quest = *QuestData::Get("errand");
    std::string moves;
    QuestManager& manager = *QuestManager::Get();
    manager.onQuestStart.Connect(&manager, [&] { moves += "start "; });
    manager.onQuestCancel.Connect(&manager, [&] { moves += "cancel "; });
    manager.onQuestComplete.Connect(&manager, [&] { moves += "complete "; });
    manager.onQuestFail.Connect(&manager, [&] { moves += "fail "; });
    using Q = QuestData;
    // Only four of the ten moves take effect. A quest must be active to be completed, cancelled or
    // failed, and an active one cannot be started again. A cancelled quest may start anew, but a
    // failed one takes no further move.
    for (const auto move : {&Q::Complete, &Q::Start, &Q::Start, &Q::Cancel, &Q::Fail, &Q::Start, &Q::Fail,
                            &Q::Cancel, &Q::Complete, &Q::Start})
        (quest.*move)();
    EXPECT_EQ(moves, "start cancel start fail ");
    EXPECT_TRUE(quest.IsFailed());
}

TEST_F(StoryPhrases, MistakesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"do: go to nowhere", "the name of an event"},
        {"when: after nowhere", "the name of an event"},
        {"lines: [{en: a, zh: b, choices: [{en: a, zh: b, go_to: nowhere}]}]", "the name of an event"},
        {"do: queue one of event", "the name of a group of events"},
        {"if: quest nothing active", "QuestData"},
        {"do: start quest date", "QuestData"},
        {"when: entering nowhere", "the name of a region"},
        {"do: create 1 date at nowhere", "the name of a region"},
        {"do: gain 1 nothing", "ItemData"},
        {"do: gain date", "'gain N ITEM'"},
        {"if: not day > 1", "the opposite comparison"},
        {"do: [go to event, wait 1]", "nothing after 'go to'"},
        {"lines: [{en: Hello}]", "zh"},
        {"lines: [{who: nobody, en: a, zh: b}]", "the name of a speaker"},
    };
    // Provides test_regions and the definitions that the faulty stories refer to.
    Tell("nothing: {}");
    for (int index = 0; const auto& [mistake, complaint] : cases) {
        const std::string name = fmt::format("mistake{}", index++);
        // The mistake always stands on the second line, under "event:", which is why each message
        // must name story.yaml:2. Every case has its own folder and template, so none meets the
        // story of another.
        Resources::Provide(name + "/story.yaml", fmt::format("event:\n  {}", mistake));
        Resources::Provide(name + ".yaml", fmt::format("story: {{folder: {}, regions: test_regions}}", name));
        EXPECT_THAT(
            [&] { Template::Get(name).Preload(); },
            testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("story.yaml:2: "), HasSubstr(complaint))))
            << mistake;
    }
}

}  // namespace
}  // namespace Marrowvale
