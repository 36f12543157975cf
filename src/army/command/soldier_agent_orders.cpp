/*
 * Carries the player's orders from an agent to the listening divisions of its team and words the
 * confirmations. Orders given as a number are checked, then handed to the divisions, and Confirm
 * emits the text through SetCommandUI. PointAt and FocusOn show nothing: they leave a point or an
 * enemy with the divisions for the command that follows.
 */
#include "army/command/soldier_agent.h"

#include <array>

#include "platform/base/enum_names.h"
#include "platform/base/language.h"

namespace Marrowvale {
namespace {

// In Chinese an order reads as the order bar words it.
std::string Spoken(Commands command) {
    // Indexed by the value of the command, from Stop at 0 to Charge at 4.
    constexpr std::array kChinese = {"停止", "集火", "前往", "跟随", "冲锋"};
    return Localize(GetEnumDescription(command), kChinese[static_cast<std::size_t>(command)]);
}

std::string Spoken(FormationType type) {
    // Handled first because None is 4 and the table below ends at index 3.
    if (type == FormationType::None) return Localize("Disbanded", "解散");
    constexpr std::array kChinese = {"横阵", "方阵", "楔形阵", "圆阵"};
    return Localize(GetEnumDescription(type), kChinese[static_cast<std::size_t>(type)]);
}

/// After the name of those who are called, or told how to stand.
std::string CallMark() {
    return Localize("! ", "！");
}

/// After the name of those who are told what to do.
std::string OrderMark() {
    return Localize(": ", "：");
}

template <class Act>
void EachListening(Team& team, Act act) {
    for (Division& division : team.Divisions) {
        if (division.IsListening()) act(division);
    }
}

}  // namespace

void SoldierAgent::SetCommand(int commandValue) {
    const auto command = static_cast<Commands>(commandValue);
    // A number without a name stops here, before it can reach a division or index the table in
    // Spoken.
    if (EnumName(command).empty()) return;
    SetCommand(command);
    Confirm(OrderMark(), Spoken(command));
}

void SoldierAgent::SetSingleDivisionListening(int division_id) {
    for (Division& each : team->Divisions) each.SetListening(each.ID == division_id);
    if (division_id < 0 || division_id >= Team::divisionNum) return;
    // Cleared before Confirm, which would otherwise show "Everyone" instead of the division's
    // name.
    team->IsAllListening = false;
    Confirm(CallMark(), "");
}

void SoldierAgent::SetAllDivisionsListening() {
    for (Division& each : team->Divisions) each.SetListening(true);
    team->IsAllListening = true;
    Confirm(CallMark(), "");
}

void SoldierAgent::SetFormation(FormationType formationType) {
    EachListening(*team, [&](Division& each) { each.SetFormationType(formationType); });
    Confirm(CallMark(), Spoken(formationType));
}

void SoldierAgent::SetFormation(int formationTypeValue) {
    const auto type = static_cast<FormationType>(formationTypeValue);
    if (!EnumName(type).empty()) SetFormation(type);
}

void SoldierAgent::SpreadOutOrClose(bool spread) {
    // One step either way: from 1.5, spreading asks for 2.25 and closing for 0.75.
    const float change = spread ? Formation::BaseSpace : -Formation::BaseSpace;
    EachListening(*team, [&](Division& each) { each.SetSpace(each.formation.Space() + change); });
    Confirm(CallMark(), spread ? Localize("Spread Out! ", "散开") : Localize("Stand Close! ", "靠拢"));
}

void SoldierAgent::PointAt(Vector3 point, Vector3 facing) {
    EachListening(*team, [&](Division& each) {
        each.ordered_point = point;
        // Reduced to its level part at length one: 3 to the side and 4 ahead become 0.6 and 0.8.
        each.ordered_facing = facing.Flat().Normalized();
    });
}

void SoldierAgent::FocusOn(SoldierAgent* enemy) {
    EachListening(*team,
                  [&](Division& each) { each.focused_enemy = IsSoldierEnemy(enemy) ? enemy : nullptr; });
}

void SoldierAgent::Confirm(std::string_view separator, std::string_view text) {
    // Joins name, mark and order, as in "Everyone: Follow Me". If not all are listening, each
    // listening division gets a text of its own, and with none listening nothing is shown.
    const auto show = [&](std::string name) { SetCommandUI(name.append(separator).append(text)); };
    if (team->IsAllListening) return show(Localize("Everyone", "全军"));
    EachListening(*team, [&](const Division& each) { show(each.Called()); });
}

}  // namespace Marrowvale
