#pragma once

#include "interface/panels/object_panel.h"

namespace Marrowvale {

/// The panel of whatever has none of its own. The bazaar, the barrack, the library and a rally flag each get
/// a button in it.
class InfoPanel final : public RepairPanel, public Singleton<InfoPanel> {
public:
    void Describe(Fields& fields) override;

    bool IsShowable(Selectable* object) const override;

    void RefreshPanel();
    /// Hides the buttons of the four buildings, and the one that demolishes.
    void ColseAll();

    Ref<Button> bazzar_button;
    Ref<Button> barrack_button;
    Ref<Button> tech_button;
    Ref<Button> flag_button;

private:
    void OnStart() override;
    void Open(Selectable& /*object*/) override { RefreshPanel(); }
    void Follow() override;

    Button* ButtonFor(std::string_view building_id) const;
    /// Has a button work on the `Part` of whichever object is selected at the click.
    template <class Part, class Use>
    void Wire(Button& button, Use use);
};

}  // namespace Marrowvale
