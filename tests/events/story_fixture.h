#pragma once

#include "events/dialogue/dialogue_message.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "platform/resource/resources.h"
#include "support/game_fixture.h"

namespace Marrowvale {

/// A game on a few definitions of its own, which tells the story that the test writes.
class StoryFixture : public GameFixture {
protected:
    /// The region "yard" lies from 10 to 20 on X and Z.
    static void Tell(const std::string& story, const std::string& objects = "") {
        Resources::Provide("test_stories/story.yaml", story);
        Resources::Provide("templates/test_regions.yaml", R"(
children:
  Yard: {position: [15, 0, 15], BoxCollider: {size: [10, 2, 10], trigger: true}, Region: {region_id: yard}}
)");
        StartGame(R"(
GroupData: {food: {}, herd: {}}
ItemData: {date: {groups: [food]}, coin: {}}
TechData: {writing: {}}
QuestData: {errand: {}}
AttributeData: {heat: {type: Heat}}
EventsCustomConditions: {barren: {custom_condition_type: EnviromentValuePositiveProbability}}
)",
                  R"(
Stock: {Inventory: {}, TechManager: {}}
Regions: {extends: test_regions}
Story: {EventManager: {}, QuestManager: {}, story: {folder: test_stories, regions: test_regions}}
)" + objects);
    }

    static EventManager& Manager() { return *EventManager::Get(); }
    static EventTrigger& Event(std::string_view id) { return *EventTrigger::Get(id); }
    static SaveEventData& Memory() { return Saved().event_data; }
    static int Runs(std::string_view id) { return Memory().GetTriggerCount(id); }
    static std::string Said() {
        return Manager().GetCurrentMessage() ? Manager().GetCurrentMessage()->GetText() : "";
    }
    /// Long enough for a few events that wait for nothing.
    static void Settle() { RunFor(0.3f); }
};

}  // namespace Marrowvale
