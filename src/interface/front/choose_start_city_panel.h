#pragma once

#include "interface/front/city_map_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// The map on which a new game's city is chosen.
class ChooseStartCityPanel final : public CityMapPanel, public Singleton<ChooseStartCityPanel> {};

}  // namespace Marrowvale
