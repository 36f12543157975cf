#include "army/command/soldier_agent.h"
#include "platform/base/enum_names.h"

namespace Marrowvale {
namespace {

template <class Act>
void EachListening(Team& team, Act act) {
    for (Division& division : team.Divisions) {
        if (division.IsListening()) act(division);
    }
}

}  // namespace

void SoldierAgent::SetCommand(int commandValue) {
    const auto command = static_cast<Commands>(commandValue);
    if (EnumName(command).empty()) return;
    SetCommand(command);
    Confirm(": ", GetEnumDescription(command));
}

void SoldierAgent::SetSingleDivisionListening(int division_id) {
    for (Division& each : team->Divisions) each.SetListening(each.ID == division_id);
    if (division_id < 0 || division_id >= Team::divisionNum) return;
    team->IsAllListening = false;
    Confirm("! ", "");
}

void SoldierAgent::SetAllDivisionsListening() {
    for (Division& each : team->Divisions) each.SetListening(true);
    team->IsAllListening = true;
    Confirm("! ", "");
}

void SoldierAgent::SetFormation(FormationType formationType) {
    EachListening(*team, [&](Division& each) { each.SetFormationType(formationType); });
    Confirm("! ", formationType == FormationType::None ? "Disbanded" : GetEnumDescription(formationType));
}

void SoldierAgent::SetFormation(int formationTypeValue) {
    const auto type = static_cast<FormationType>(formationTypeValue);
    if (!EnumName(type).empty()) SetFormation(type);
}

void SoldierAgent::SpreadOutOrClose(bool spread) {
    const float change = spread ? Formation::BaseSpace : -Formation::BaseSpace;
    EachListening(*team, [&](Division& each) { each.SetSpace(each.formation.Space() + change); });
    Confirm("! ", spread ? "Spread Out! " : "Stand Close! ");
}

void SoldierAgent::PointAt(Vector3 point, Vector3 facing) {
    EachListening(*team, [&](Division& each) {
        each.ordered_point = point;
        each.ordered_facing = facing.Flat().Normalized();
    });
}

void SoldierAgent::FocusOn(SoldierAgent* enemy) {
    EachListening(*team,
                  [&](Division& each) { each.focused_enemy = IsSoldierEnemy(enemy) ? enemy : nullptr; });
}

void SoldierAgent::Confirm(std::string_view separator, std::string_view text) {
    const auto show = [&](std::string name) { SetCommandUI(name.append(separator).append(text)); };
    if (team->IsAllListening) return show("Everyone");
    EachListening(*team, [&](const Division& each) { show(each.Name); });
}

}  // namespace Marrowvale
