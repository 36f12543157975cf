#pragma once

#include "core/data/bonus.h"
#include "core/data/craft_data.h"

namespace Marrowvale {

class Selectable;

/// A technology. It takes `craft_duration` to research, and then grants its bonus for good.
class TechData : public Catalogued<TechData, CraftData> {
public:
    void Describe(Fields& fields) override;

    /// Always for none.
    bool CanReceive(const Selectable* receiver) const;
    /// Whether the bonus applies to work on that object or item; never for none.
    bool CanTarget(const Selectable* target) const;
    bool CanTarget(const CraftData* item) const;

    static inline std::vector<TechData*>& tlist = GetAll();

    BonusType effect = BonusType::None;
    float value = 0;
    std::vector<GroupData*> tech_receiver;  // who gets the bonus; empty: all
    std::vector<GroupData*> tech_target;    // on what it applies; empty: all
};

}  // namespace Marrowvale
