#pragma once

#include "platform/scene/component.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CityData;
class SaveData;

/// The player's place in the wider world. Its static state outlives the scenes.
class ArmyManager : public Component, public Singleton<ArmyManager> {
public:
    /// Brings `originCity` and the saved game's start city into agreement as a colony scene starts.
    static void ReconcileOriginCity(SaveData& save);

    static inline CityData* originCity = nullptr;  // the city that the colony was founded from
};

}  // namespace Marrowvale
