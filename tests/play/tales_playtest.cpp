// The shipped stories as a whole: none is out of reach, none overflows its window, and they leave time to
// play.

#include <map>
#include <set>

#include "core/data/quest_data.h"
#include "core/save/save_data.h"
#include "events/dialogue/dialogue_message.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_condition.h"
#include "events/event_effect.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "units/colonists/colonist.h"
#include "world/areas/region.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"

namespace Marrowvale {
namespace {

// Starts the colony afresh for each test, then either inspects the loaded story's events, effects
// and conditions directly or plays through them. Dialogue is passed by default, so a test that
// needs a message to stay open sets reads_dialogue.
class Tales : public Playtest {
protected:
    void SetUp() override {
        Playtest::SetUp();
        // Set before Start, so that the frames spent on loading and the opening run long too.
        frame_time = Time::kLongestFrame;
        Start("Colony_Bagdad");
    }

    template <class T>
    static std::vector<T*> Every() {
        return EventManager::Get()->Object().GetComponentsInChildren<T>();
    }
    static int Runs(std::string_view event) { return SaveEventData::Get()->GetTriggerCount(event); }
    static int Coins() { return Inventory::GetGlobal()->CountItem(ItemData::Get("coin")); }

    /// Tells an event now, and takes that choice.
    void Answer(std::string_view event, const Label& choice) {
        // Without this, WaitFor would click the message away while looking for the choice. It is
        // switched off again before the last wait, so whatever the answer leads on to is passed as
        // usual.
        reads_dialogue = true;
        EventTrigger::Get(event)->Trigger();
        WaitFor(choice);
        Playtest::Answer(choice);
        reads_dialogue = false;
        Wait(1);
    }
};

// An event with no trigger type of its own needs something else to start it. This gathers every
// object that an effect or a choice points to, then looks for each such event among them.
TEST_F(Tales, EveryEventHasAWayIn) {
    std::set<const SceneObject*> called;
    for (const EventEffect* effect : Every<EventEffect>()) called.insert(effect->value_object);
    for (const DialogueChoice* choice : Every<DialogueChoice>()) called.insert(&choice->go_to->Object());
    called.insert(&EventTrigger::Get("hostile_attack")->Object());  // by the world map

    for (const EventTrigger* event : EventTrigger::GetAll()) {
        if (event->trigger_type != EventType::None) continue;
        // An effect may point to a group instead of one event, so a called parent counts as a way
        // in for its children.
        EXPECT_TRUE(called.contains(&event->Object()) || called.contains(event->Object().Parent()))
            << event->id;
    }
}

TEST_F(Tales, EveryValueThatIsAskedAboutIsSetAndEveryQuestCanEnd) {
    std::set<std::string> values;
    std::map<const Definition*, std::set<NarrativeEffectType>> done_to;
    for (const EventEffect* effect : Every<EventEffect>()) {
        values.insert(effect->target_id);
        // Each value is noted twice, bare and with its word, such as "gate" and "gate=open". A
        // condition without a word then passes if anything sets the value, while one with a word
        // needs an effect that sets exactly that.
        values.insert(effect->target_id + "=" + effect->value_string);
        done_to[effect->value_data].insert(effect->type);
    }

    for (const EventCondition* condition : Every<EventCondition>()) {
        if (condition->type == NarrativeConditionType::CountSceneObjects ||
            condition->type == NarrativeConditionType::InsideRegion)
            continue;
        const std::string word = condition->value_string.empty() ? "" : "=" + condition->value_string;
        for (const std::string& name : {condition->target_id + word, condition->other_target_id})
            EXPECT_TRUE(values.contains(name)) << name;
    }
    for (const QuestData* quest : QuestData::GetAll()) {
        // Indexing gives a quest that no effect touches an empty set, so it is reported as a
        // failure here like the others.
        EXPECT_TRUE(done_to[quest].contains(NarrativeEffectType::StartQuest)) << quest->quest_id;
        EXPECT_TRUE(done_to[quest].contains(NarrativeEffectType::CompleteQuest)) << quest->quest_id;
    }
}

TEST_F(Tales, TheLongestSpeechesFitTheirWindow) {
    constexpr std::size_t kShown = 4;
    // Sorted longest first, and a multimap so that speeches of equal length are all kept.
    std::multimap<std::size_t, EventLine*, std::greater<>> by_length;
    for (const EventTrigger* event : EventTrigger::GetAll()) {
        for (const auto& line : event->GetLines()) {
            if (!line->dialogue) continue;
            std::size_t length = line->dialogue->GetText().size();
            // Choices share the window with the speech, so they count towards its length: 300 with
            // two choices of 40 ranks as 380.
            for (const DialogueChoice* choice : line->choices) length += choice->GetText().size();
            by_length.emplace(length, line.get());
        }
    }
    // Keeps Wait and Shot from clicking away the very message that is to be audited.
    reads_dialogue = true;
    auto longest = by_length.begin();
    for (std::size_t shown = 0; shown < kShown; ++shown, ++longest) {
        EventLine* line = longest->second;
        // Emitting the signal by hand shows the line without triggering the event it belongs to.
        EventManager::Get()->onDialogueMessageStart.Emit(line, line->dialogue);
        // The audit has to see the whole text, not the part typed so far.
        DialoguePanel::Get()->SkipTextAnim();
        Wait(1);
        Shot(line->parent->id);
    }
}

TEST_F(Tales, LongSevenWeeksBringEveryFeastAndAtMostTwoTalesADay) {
    std::map<int, int> told_on;
    EventManager& story = *EventManager::Get();
    // A tale holds the clock from its first word to its last, whatever it leads on to.
    story.onPauseGameplay.Connect(&story, [&] { ++told_on[SaveData::Get()->day]; });
    SaveEventData::Get()->SetTriggerCount("first_raid", 1);  // nobody is here to fight it

    for (int day = 2; day <= 49; ++day) {
        // Three stops on each of 48 days make 144 waits. Day and hour are both written at each
        // stop, which undoes whatever the clock moved during the wait before.
        for (const float hour : {7.f, 14.f, 22.f}) {
            SaveData::Get()->day = day;
            SaveData::Get()->day_time = hour;
            Wait(2);
        }
    }
    // Only days on which a tale paused the clock have an entry, so the size checked next is the
    // number of days with a tale: at least 21.
    for (const auto& [day, tales] : told_on) EXPECT_LE(tales, 2) << "on day " << day;
    EXPECT_GT(told_on.size(), 20u);
    for (const char* tale :
         {"nowruz", "eid", "race_is_run", "wedding_night", "merchant_returns", "jar_returned"})
        EXPECT_GT(Runs(tale), 0) << tale;
    // The handler refers to told_on, a local, so it must be gone before the test returns.
    story.onPauseGameplay.Disconnect(&story);
}

TEST_F(Tales, LongDreamLeadsOutToTheWildsAndHomeToTheChest) {
    Answer("dream_of_treasure", {"Someone will follow the smoke.", "派个人顺着烟去看看。"});
    // Counted after the answer, so that whatever the choice itself costs or gives stays out of the
    // sum at the end.
    const int coins = Coins();
    for (const Colonist* colonist : Colonist::GetAll()) {
        // Asked anew for each colonist: clicking goes on down the list until one click has
        // selected somebody, and the rest are skipped.
        if (!Selectable::IsColonistSelected()) ClickAt(colonist->Position() + Vector3::Up());
    }
    PanTo(Region::Get("wilds")->Position());
    Shot("smoke");
    ClickAt(Terrain::Get()->OnGround(Region::Get("wilds")->Position()));
    WaitUntil(
        "the shepherd", [] { return Runs("shepherd_laughs") == 1; }, 60);
    WaitUntil(
        "the chest", [] { return QuestData::Get("follow_the_dream")->IsCompleted(); }, 60);
    // An exact match, so any other coin earned or spent since the count would fail it too.
    EXPECT_EQ(Coins(), coins + 350);
}

}  // namespace
}  // namespace Marrowvale
