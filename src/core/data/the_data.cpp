/*
 * Prepares a scene's data and shared objects. OnCreate sets the folder, fills the catalogues from
 * it, and then adds the interface, audio, selection effect and story where the scene lacks them.
 * Load reads load_folder, so the folder must be set before it is called.
 */
#include "core/data/the_data.h"

#include "army/soldiers/soldier_work.h"
#include "core/data/attribute_data.h"
#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/level_data.h"
#include "core/data/quest_data.h"
#include "core/data/random_group.h"
#include "core/data/tech_data.h"
#include "core/data/unit_data.h"
#include "core/services/effects/selection_fx.h"
#include "core/services/the_audio.h"
#include "core/ui/the_ui.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "units/actions/action_basic.h"
#include "units/jobs/work_basic.h"

namespace Marrowvale {

namespace {

template <class T>
void SupplyIfMissing(Template* source) {
    // An object already in the scene takes precedence, so a scene can bring its own and never gets
    // a second one from here. A null source is skipped, which leaves the scene without that
    // object.
    if (source && !Scene::Find<T>()) Scene::Instantiate(*source);
}

/// Only where there is a manager to run it. Its props stand relative to that manager.
void SupplyStory() {
    const EventManager* manager = EventManager::Get();
    // The language code completes the name, so a code of "en" looks for Events/Events_en.
    Template* story = Template::Find("Events/Events_" + TheData::getLanguageCode());
    // A single EventTrigger anywhere in the scene counts as a story and keeps this one out.
    if (manager && story && !Scene::Find<EventTrigger>())
        Scene::Instantiate(*story, {.parent = &manager->Object()});
}

}  // namespace

const std::string& TheData::getLanguageCode() {
    return Language::Code();
}

void TheData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("data", data);
    // Required because OnCreate dereferences `assets` without testing it.
    fields.Required("assets", assets);
}

void TheData::OnCreate() {
    load_folder = Resources::kDefinitionFolder;
    Load();  // first, so that the objects made below find the catalogues filled

    SupplyIfMissing<TheUI>(assets->ui_canvas);
    SupplyIfMissing<TheAudio>(assets->audio_manager);
    SupplyIfMissing<SelectionFX>(assets->selection_fx);
    SupplyStory();
}

void TheData::Load() const {
    // Each catalogue is filled by its own call, so a newly added one needs a line here.
    SpawnData::Load(load_folder);
    CraftData::Load(load_folder);
    ItemData::Load(load_folder);
    GroupData::Load(load_folder);
    ColonistData::Load(load_folder);
    ColonistSkinData::Load(load_folder);
    CraftGroupData::Load(load_folder);
    AttributeData::Load(load_folder);
    ConstructionData::Load(load_folder);
    TechData::Load(load_folder);
    NPCData::Load(load_folder);
    QuestData::Load(load_folder);
    LevelData::Load(load_folder);
    CityData::Load(load_folder);
    ActionBasic::Load(load_folder);
    WorkBasic::Load(load_folder);
    SoldierData::Load(load_folder);
    SoldierSkinData::Load(load_folder);
    SoldierWorkBasic::Load(load_folder);
}

}  // namespace Marrowvale
