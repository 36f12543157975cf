#pragma once

#include <span>

#include "core/data/sets.h"
#include "core/game/game_pattern.h"
#include "play/support/playtest.h"

namespace Marrowvale {

class CityData;
class Colonist;
class CraftData;
class Factory;
class Selectable;
class WarePanel;
class Workable;
class Zone;

/// Everything that running a colony takes, each done with the mouse through the window that offers it.
/// All begin and end with nothing selected and no window open, and work while the clock stands still.
class Player : public Playtest {
protected:
    Player();

    /// From the start menu into a new colony, with the help closed.
    void NewGame(GamePattern mode, std::string_view city);
    /// 0, 1, 2 or 4.
    void SetSpeed(int speed);
    /// Lets that many game hours go by at full speed, or fewer if `enough`, and stops the clock.
    void PassHours(float hours, const std::function<bool()>& enough = {});

    /// Leaves it selected, and its panel open. False if it is gone, or goes while somebody makes way.
    bool Select(const Selectable& object);
    void Unselect();
    /// Near `place`, where nothing is in the way: a walk for whoever is selected.
    void ClickGround(Vector3 place);
    /// Selects the first colonist, from the nearest to `place` on, who is `fit` and can be clicked, if any.
    Colonist* SelectColonist(Vector3 place, const std::function<bool(const Colonist&)>& fit = {});
    /// Sends the nearest such colonist to do what `target` offers.
    Colonist* Send(const Selectable& target, const std::function<bool(const Colonist&)>& fit = {});

    /// Lays a site on the free plot nearest to `wish`; a mine, on the deposit there.
    Construction& Found(std::string_view kind, Vector3 wish);
    /// Of a workshop, a well, a node or a zone.
    void SetWorkers(const Workable& place, int workers);
    void SetRecipe(const Factory& workshop, const CraftData& recipe);
    /// Over the nearest sources of a good, which it puts first.
    Zone& LayZone(const ItemData& good);
    void RemoveZone(const Zone& zone);

    void Research(std::string_view tech);
    /// At the bazaar, or else the trading post, where a colonist has to walk. Amounts go up in tens, so a
    /// deal may run a little over.
    void Trade(std::span<const ItemSet> sales, std::span<const ItemSet> purchases = {});
    void Recruit(std::string_view unit, int count);

    /// Sends as much of a gift as it takes, and forms an alliance.
    void Befriend(const CityData& city, std::string_view gift);
    /// Orders the whole army to charge, waits for the outcome and comes home. True if with spoils.
    bool Raid(const CityData& city);

    void Close(const Component& window);

    /// The events of the story to take a shot of. Each is struck off as it comes up.
    std::vector<std::string> scenes;

private:
    bool TrySelect(const Selectable& object);
    /// Moves the pointer there, and says what a click would pick.
    const Selectable* PointAt(Vector3 point);
    /// A point at which a click meets the object, and not what stands before it.
    std::optional<Vector3> FindHandle(const Selectable& object);
    const WarePanel& OpenMarket();
    void LeaveMarket(const WarePanel& window);
    void LeaveUnwantedTrade();
    void PickOnTheMap(const CityData& city);
    void Deal(const Component& window, const char* shelf, const ItemSet& goods, const Label& button);
    void OnPassingMessage() override;
};

}  // namespace Marrowvale
