#pragma once

#include "play/support/playtest.h"

namespace Marrowvale {

class Colonist;
class Construction;

/// The colony's windows. What would take days of play to earn is put in place beforehand; the windows
/// themselves are worked as a player works them.
class Interface : public Playtest {
protected:
    Interface();

    /// A finished building, at an offset from the flag.
    static Construction& Raise(std::string_view id, Vector3 offset);
    static void Grant(std::string_view item, int quantity);
    static int Held(std::string_view item);

    static Construction& Standing(std::string_view id);
    /// Clicks a colonist, with nothing else selected.
    Colonist& SelectColonist();
    /// Clicks the close button of a window.
    void Close(const Component& window);
    /// Two clicks on the same spot in quick succession, as a player in a hurry gives them.
    void ClickTwice(const Label& label);
    /// Lets the clock run over midnight, and sets it to the morning.
    void PassMidnight();
};

}  // namespace Marrowvale
