#pragma once

#include "core/ui/select_panel.h"

namespace Marrowvale {

class CraftSlot;
class IntSelector;
class UISlot;
class Zone;

/// A harvest zone's panel: how many work it, and which of the goods in it they fetch first.
class ZonePanel final : public SelectPanel, public Singleton<ZonePanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    bool IsShowable(Selectable* object) const override;

    void RefreshPanel();
    void OnChangeWorkers(int value);
    /// Puts that good first, or no longer; either way the zone's workers look for work anew.
    void OnClickSlot(UISlot* slot);
    void OnClickRemove();

    Ref<IntSelector> workers_select;
    std::vector<Ref<CraftSlot>> slots;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Zone> zone;
    int zone_count = 0;  // at the last refresh
};

}  // namespace Marrowvale
