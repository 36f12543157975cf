#include "army/map/army_manager.h"

#include "core/data/city_data.h"
#include "core/save/save_data.h"
#include "platform/base/reset.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

namespace {

const ResetHook kReset([] {
    ArmyManager::ForgetExpedition();
    ArmyManager::originCity = nullptr;
});

}  // namespace

// A game that names its city holds over whichever was played before it in this run.
void ArmyManager::ReconcileOriginCity(SaveData& save) {
    if (save.start_city_id.empty() && originCity) save.start_city_id = originCity->id;
    if (CityData* city = CityData::Get(save.start_city_id)) originCity = city;
}

void ArmyManager::ForgetExpedition() {
    loots = {};
    soldiers = {};
    targetCity = nullptr;
    isConquer = false;
}

void ArmyManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("playerComponents", playerComponents);
}

}  // namespace Marrowvale
