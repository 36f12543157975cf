#pragma once

#include "core/data/catalogue.h"
#include "core/data/mv_data.h"

namespace Marrowvale {

class Sprite;

/// A tag that classifies definitions and world objects.
class GroupData : public Catalogued<GroupData, MVData> {
public:
    /// Never null: an unknown id gives a blank group that nothing belongs to.
    static GroupData* GetGroupData(std::string_view id);

    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }
    const std::string& GetTitle() const { return Localized(title, optionTitle); }

    static inline std::vector<GroupData*>& glist = GetAll();

    std::string id;
    std::string title;
    std::vector<std::string> optionTitle;
    Sprite* icon = nullptr;
};

}  // namespace Marrowvale
