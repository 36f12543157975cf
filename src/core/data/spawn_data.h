#pragma once

#include "core/data/catalogue.h"
#include "core/data/mv_data.h"

namespace Marrowvale {

class Template;

/// Something that appears in the world without being made: a creature, a plant, a find.
class SpawnData : public Catalogued<SpawnData, MVData> {
public:
    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }
    const std::string& GetTitle() const { return Localized(title, optionTitle); }

    static inline std::vector<SpawnData*>& list = GetAll();

    std::string id;
    std::string title;
    std::vector<std::string> optionTitle;
    Template* object_template = nullptr;  // "template" in content
    bool is_colonist_loot = false;        // it counts as the loot of the colonist who takes it
};

}  // namespace Marrowvale
