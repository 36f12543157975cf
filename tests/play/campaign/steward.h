#pragma once

#include "play/campaign/plan.h"
#include "play/campaign/player.h"

namespace Marrowvale {

class Agenda;

/// A sensible player who follows a plan. Every few hours it stops the clock and makes its round: it trades,
/// begins what the stock can pay for, and moves the workers to what is lacking (docs/playtests.md).
class Steward : public Player {
protected:
    /// Plays on until `done`, and fails if that takes beyond `last_day` or anybody starves.
    void Follow(const Plan& plan, int last_day, const std::function<bool()>& done);
    /// Until every goal is reached, and what was begun is finished.
    void Follow(const Plan& plan, int last_day);
    /// During a raid it only fights back.
    void MakeRound(const Plan& plan);

    /// Fails the test for a colonist who has run out of food or water, and keeps the diary.
    void TakeStock();
    /// The date, the people and the stock, on one line.
    static std::string Report();

private:
    void Begin(const Goal& goal);
    void PostWorkers(const Agenda& agenda);
    /// Sets colonists on a small band. A large one is left to the towers and the soldiers.
    void FightBack();
    /// A site draws one builder by itself. A great work is worth sending more to.
    void HurryGreatWorks();

    std::string wanted;  // the goals of the last round, in words
    int diary_day = 0;
};

}  // namespace Marrowvale
