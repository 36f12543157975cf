/*
 * Shows a general window for a selected object, with a special button for some buildings. Opening
 * it hides the buttons and then turns on those that suit the object's data, while the clicks are
 * wired once, in OnStart, to the component they need. Follow keeps the condition bar current.
 */
#include "interface/panels/info_panel.h"

#include "army/soldiers/barrack.h"
#include "core/data/spawn_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/areas/pioneer_flag.h"
#include "world/construction/construction.h"
#include "world/economy/trader.h"
#include "world/objects/selectable.h"
#include "world/research/tech.h"

namespace Marrowvale {

void InfoPanel::Describe(Fields& fields) {
    RepairPanel::Describe(fields);
    fields.Required("bazzar_button", bazzar_button);
    fields.Required("barrack_button", barrack_button);
    fields.Required("tech_button", tech_button);
    fields.Required("flag_button", flag_button);
    // The base class treats this button as optional, but here it is used unchecked, so the layout
    // has to provide it.
    fields.Check(fields.Has("destory_button"), "destory_button", "a button");
}

bool InfoPanel::IsShowable(Selectable* object) const {
    return object->GetComponent<MVObject>() != nullptr;
}

void InfoPanel::RefreshPanel() {
    ColseAll();
    const MVData* data = select->GetComponent<MVObject>()->GetData();
    if (const auto* building = dynamic_cast<const ConstructionData*>(data)) {
        destory_button->Object().SetActive(true);
        if (Button* button = ButtonFor(building->id)) button->Object().SetActive(true);
    } else if (const auto* spawned = dynamic_cast<const SpawnData*>(data)) {
        // Replaces the title that Show wrote just before it called Open. The portrait changes only
        // if a model is found.
        title->SetText(spawned->GetTitle());
        ShowLikeness("model");
    }
}

void InfoPanel::ColseAll() {
    for (Button* button : {bazzar_button, barrack_button, tech_button, flag_button, destory_button})
        button->Object().SetActive(false);
}

// The selection is read at the click, not when wiring. Without a selection, or if the object lacks
// the part, the click does nothing.
template <class Part, class Use>
void InfoPanel::Wire(Button& button, Use use) {
    button.onClick.Connect(this, [this, use] {
        if (Part* part = select ? select->GetComponent<Part>() : nullptr) use(*part);
    });
}

void InfoPanel::OnStart() {
    Wire<Exchange>(*bazzar_button, [](Exchange& bazaar) { bazaar.OpenTrade(); });
    Wire<Barrack>(*barrack_button, [](Barrack& barrack) { barrack.OpenTrade(); });
    Wire<Tech>(*tech_button, [](Tech& library) { library.OpenTrade(); });
    Wire<PioneerFlag>(*flag_button, [](PioneerFlag& flag) { flag.AssembleColonists(); });
}

void InfoPanel::Follow() {
    // An object that is no construction passes null, which hides the bar and the repair button
    // even if it has hit points.
    SetConstructionHP(select->GetComponent<Construction>() ? select->GetDestructible() : nullptr);
}

// Null stands for a building without a special button. The ids are compared letter by letter, so
// they must be spelled as in the building data.
Button* InfoPanel::ButtonFor(std::string_view building_id) const {
    if (building_id == "bazzar") return bazzar_button;
    if (building_id == "barrack") return barrack_button;
    if (building_id == "library") return tech_button;
    if (building_id == "pioneer_flag") return flag_button;
    return nullptr;
}

}  // namespace Marrowvale
