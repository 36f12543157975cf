/*
 * Reads the game's settings and shared templates, and reaches both through the scene's TheData.
 */
#include "core/data/settings_data.h"

#include "core/data/the_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

GameData* GameData::Get() {
    // Null without a TheData in the scene, so a caller has to test the result before using it.
    return TheData::Get() ? TheData::Get()->data : nullptr;
}

void GameData::Describe(Fields& fields) {
    fields("game_speed", game_speed);
    // Refuses 0 as well as negative speeds, so a speed that passes always moves time forward.
    fields.Check(game_speed > 0, "game_speed", "a speed above 0");
    fields("music_playlist", music_playlist);
}

AssetData* AssetData::Get() {
    return TheData::Get() ? TheData::Get()->assets : nullptr;
}

void AssetData::Describe(Fields& fields) {
    fields("ui_canvas", ui_canvas);
    fields("audio_manager", audio_manager);
    fields("zone_template", zone_template);
    fields("selection_fx", selection_fx);
    fields("selection_circle", selection_circle);
    fields("float_number", float_number);
    fields("attribute_happy_fx", attribute_happy_fx);
    fields("tower_attack_fx", tower_attack_fx);
}

}  // namespace Marrowvale
