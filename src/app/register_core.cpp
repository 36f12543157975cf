/*
 * Registers the definition classes together with the core managers, services, effects and a few
 * helpers. It runs second in RegisterClasses, right after the platform classes. Blank lines part
 * the blocks, with the definitions first.
 */
#include "app/registration.h"
#include "core/data/attribute_data.h"
#include "core/data/city_data.h"
#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/level_data.h"
#include "core/data/quest_data.h"
#include "core/data/random_group.h"
#include "core/data/tech_data.h"
#include "core/data/the_data.h"
#include "core/data/unit_data.h"
#include "core/game/pattern_manager.h"
#include "core/game/the_game.h"
#include "core/save/unique_id.h"
#include "core/services/effects/anim_fx.h"
#include "core/services/effects/button_audio.h"
#include "core/services/effects/device_visibility.h"
#include "core/services/effects/float_number_fx.h"
#include "core/services/effects/light_fx.h"
#include "core/services/effects/selection_fx.h"
#include "core/services/game_tool.h"
#include "core/services/the_audio.h"
#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "core/services/the_controls_mobile.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterCoreClasses() {
    Classes::Register<TheAudio>();
    Classes::Register<AssetData>();
    Classes::Register<AttributeData>();
    // Progression goes through the definitions of CityData, ConstructionData, ItemData and
    // TechData with Resources::LoadAll.
    Classes::Register<CityData>();
    Classes::Register<ColonistData>();
    Classes::Register<ColonistSkinData>();
    Classes::Register<ConstructionData>();
    Classes::Register<CraftGroupData>();
    Classes::Register<GameData>();
    // Progression::SurveyWares resolves an inventory's special_group to this type and then gains
    // the items that carry the group.
    Classes::Register<GroupData>();
    Classes::Register<ItemData>();
    Classes::Register<ItemEquipData>();
    Classes::Register<ItemProjData>();
    Classes::Register<ItemUseData>();
    Classes::Register<LevelData>();
    Classes::Register<LootData>();
    Classes::Register<NPCData>();
    Classes::Register<QuestData>();
    Classes::Register<SoldierData>();
    Classes::Register<SoldierSkinData>();
    Classes::Register<SpawnData>();
    Classes::Register<SpawnGroupData>();
    // CraftData, the base through which Progression handles items, buildings and studies alike, is
    // not in this list; DefinitionsIn gets from a definition to it by dynamic_cast.
    Classes::Register<TechData>();

    Classes::Register<PatternManager>();
    Classes::Register<TheData>();
    Classes::Register<TheGame>();

    Classes::Register<TheCamera>();
    Classes::Register<TheControls>();
    Classes::Register<TheControlsMobile>();

    Classes::Register<AnimFX>();
    // AttachFX, and PauseAnim further down, have no headers named after them; their declarations
    // come in through the includes above.
    Classes::Register<AttachFX>();
    Classes::Register<ButtonAudio>();
    Classes::Register<DeviceVisibility>();
    Classes::Register<FloatNumberFX>();
    Classes::Register<LightFX>();
    Classes::Register<PauseAnim>();
    Classes::Register<SelectionFX>();

    Classes::Register<MapMinimapWrap>();
    Classes::Register<UniqueID>();
}

}  // namespace Marrowvale
