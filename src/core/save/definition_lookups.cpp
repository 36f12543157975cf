// The few operations of the save records that consult the game's definitions. They are kept apart so that
// the rest of the save model links without the content system.

#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "core/data/sets.h"
#include "core/save/save_data.h"

namespace Marrowvale {

void StockData::AddItem(const ItemSet& set) {
    if (set.item) AddItem(set.item->id, set.quantity);
}

void StockData::AddItem(const std::vector<ItemSet>& sets) {
    for (const ItemSet& set : sets) AddItem(set);
}

int StockData::GetTotalCargo() const {
    int total = 0;
    for (const auto& [id, quantity] : items) {
        const ItemData* item = ItemData::Get(id);
        total = SaturatingAdd(total, SaturatingMultiply(quantity, item ? item->cargo_size : 1));
    }
    return total;
}

SaveCityData& SaveData::GetCity(Id id) {
    if (SaveCityData* known = citys.Find(id)) return *known;
    const CityData* definition = CityData::Get(id);
    SaveCityData& city = citys.GetOrCreate(id);
    if (definition) city.attack = city.defence = definition->maxDefence;
    return city;
}

}  // namespace Marrowvale
