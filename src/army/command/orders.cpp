/*
 * Turns a command or a formation type into the English words shown for it, and keeps no state.
 */
#include "army/command/orders.h"

#include "platform/base/enum_names.h"

namespace Marrowvale {

std::string_view GetEnumDescription(Commands command) {
    switch (command) {
        case Commands::AttackFocusedEnemy: return "Attack the Target";
        case Commands::GotToPoint: return "Go there";
        case Commands::FollowLeader: return "Follow Me";
        // Stop and Charge land here and read as their enumerator names, as would a command added
        // without a case.
        default: return EnumName(command);
    }
}

std::string_view GetEnumDescription(FormationType type) {
    switch (type) {
        case FormationType::Line: return "Line Formation";
        case FormationType::Square: return "Square Formation";
        case FormationType::Wedge: return "Wedge Formation";
        case FormationType::Circle: return "Circle Formation";
        case FormationType::None: return "None Formation";
    }
    return {};
}

}  // namespace Marrowvale
