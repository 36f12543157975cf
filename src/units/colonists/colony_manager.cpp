/*
 * Moves the colony's own gauges by their hourly rates while the game is not paused.
 */
#include "units/colonists/colony_manager.h"

#include "core/data/attribute_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

Inventory* ColonyManager::GetInventory() {
    return Inventory::GetGlobal();
}

void ColonyManager::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused()) return;
    // A gauge at 6 per hour gains 0.06 in a frame of 0.01 hours.
    for (const AttributeData* gauge : attributes)
        Store().AddAttributeValue(gauge->type, gauge->value_per_hour * game.GetFrameHours(),
                                  gauge->max_value);
}

AttributeStore& ColonyManager::Store() const {
    // The save data is itself the store, so no separate copy needs writing back.
    return *SaveData::Get();
}

const std::string& ColonyManager::LowText(const AttributeData& attribute) const {
    return attribute.low_status;
}

}  // namespace Marrowvale
