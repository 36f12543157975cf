#pragma once

#include "core/data/attribute_type.h"
#include "core/data/catalogue.h"

namespace Marrowvale {

/// How an attribute changes in a game hour.
struct AttributeRates {
    float value_per_hour = -100;
    float value_per_hour_low = -100;             // while it is low
    float value_per_hour_extra_factory = -0.1f;  // for each building of the colony
    float value_per_hour_threshold = -100;       // no rate falls below this
};

/// A need of a unit, or a measure of the whole colony.
class AttributeData : public Catalogued<AttributeData>, public AttributeRates {
public:
    /// The first definition of that type, or null.
    static AttributeData* Get(AttributeType type);

    void Describe(Fields& fields) override;
    void OnLoad() override { authored = *this; }
    const std::string& Key() const { return AssetName(); }
    const std::string& GetTitle() const { return Localized(title, optionTitle); }
    const std::string& GetLow() const { return Localized(low_status, optionLow); }

    /// Sets the rates to `factor` times the authored ones, whatever they were scaled by before.
    void ScaleRates(float factor);

    static inline std::vector<AttributeData*>& list = GetAll();

    AttributeType type = AttributeType::None;
    std::string title;
    std::vector<std::string> optionTitle;
    float start_value = 100;
    float max_value = 100;
    std::string low_status;
    std::vector<std::string> optionLow;
    float low_threshold = 25;  // at or below this it is low

    // While it is used up.
    float deplete_hp_loss = -100;
    float deplete_move_mult = 1;
    float deplete_gather_mult = 1;

private:
    AttributeRates authored;
};

}  // namespace Marrowvale
