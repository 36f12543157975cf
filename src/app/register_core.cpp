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
#include "core/services/game_tool.h"
#include "core/services/the_audio.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterCoreClasses() {
    Classes::Register<TheAudio>();
    Classes::Register<AssetData>();
    Classes::Register<AttributeData>();
    Classes::Register<CityData>();
    Classes::Register<ColonistData>();
    Classes::Register<ColonistSkinData>();
    Classes::Register<ConstructionData>();
    Classes::Register<CraftGroupData>();
    Classes::Register<GameData>();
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
    Classes::Register<TechData>();

    Classes::Register<PatternManager>();
    Classes::Register<TheData>();
    Classes::Register<TheGame>();

    Classes::Register<MapMinimapWrap>();
    Classes::Register<UniqueID>();
}

}  // namespace Marrowvale
