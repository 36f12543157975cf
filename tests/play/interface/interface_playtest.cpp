/*
 * Starts every window test in the same colony and gives the tests shared shortcuts. Grant and Held
 * go straight to the global inventory, while SelectColonist, Close and ClickTwice work through the
 * pointer, so the tests can compare what the windows show with what the stock holds.
 */
#include "play/interface/interface_playtest.h"

#include "core/save/save_data.h"
#include "units/colonists/colonist.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

Interface::Interface() {
    Start("Colony_Bagdad");
}

Construction& Interface::Raise(std::string_view id, Vector3 offset) {
    return *Construction::Create(ConstructionData::Get(id), Standing("pioneer_flag").Position() + offset);
}

void Interface::Grant(std::string_view item, int quantity) {
    SaveData::Get()->GetGlobalInventory().AddItem(item, quantity);
}

int Interface::Held(std::string_view item) {
    return SaveData::Get()->GetGlobalInventory().GetQuantity(item);
}

Construction& Interface::Standing(std::string_view id) {
    // The result is dereferenced at once, so a building with this id has to be present.
    return *FindFirst(Construction::GetAll(),
                      [id](const Construction& building) { return building.data->id == id; });
}

Colonist& Interface::SelectColonist() {
    // One who walks may be gone from under the pointer, or hidden by a neighbour.
    for (Colonist* colonist : Colonist::GetAll()) {
        // An earlier click may have hit something else, which has to be let go before the next
        // try.
        if (Selectable::GetSelectionCount() > 0) Click({"Unselect", "取消选择"});
        ClickAt(colonist->Position());
        if (Selectable::IsColonistSelected())
            return *Selectable::GetAllSelected()[0]->GetComponent<Colonist>();
    }
    GiveUp("No colonist could be selected");
}

void Interface::Close(const Component& window) {
    Click(Label::Icon("ui/close").In(window));
    Wait(0.3f);
}

void Interface::ClickTwice(const Label& label) {
    const Vector2 point = Reach(label);
    ClickScreen(point);
    ClickScreen(point);
}

void Interface::PassMidnight() {
    const int today = SaveData::Get()->day;
    // Just short of midnight, so that the game itself turns the day.
    SaveData::Get()->day_time = 23.99f;
    WaitUntil("midnight", [today] { return SaveData::Get()->day > today; });
    SaveData::Get()->day_time = 9;
}

}  // namespace Marrowvale
