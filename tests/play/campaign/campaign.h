#pragma once

#include "play/campaign/steward.h"

namespace Marrowvale {

/// Whole games, played from the start menu.
class Campaign : public Steward {
protected:
    /// A mode can be won anywhere, so other seeds try other cities.
    static std::string_view CityOfTheSeed();

    /// Starts a game, accepts the lessons and does what they say, and no more.
    void FollowTheOpening(GamePattern mode, std::string_view city);
    /// Then heeds the parting advice, and only looks on until ten days are over.
    void SurviveAsANewcomer(GamePattern mode, std::string_view city);

    /// Lets time run without lifting a finger. Fails beyond `last_day`, or if anybody starves.
    void LookOn(int last_day, const std::function<bool()>& done);
    /// Takes a shot of a building by the light of the next morning.
    void Admire(std::string_view kind);

private:
    void AcceptTheLessons();
    void FinishLesson(std::string_view quest);
    void GatherUpTo(const ItemData& good, int quantity);
    /// Gathers what it takes, builds it near the flag, and waits until it stands.
    Construction& Raise(std::string_view kind);
};

}  // namespace Marrowvale
