#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/scene/registered.h"

namespace Marrowvale {

class Interactable;

/// Why a target that is open for workers has none yet, as the hand-out of jobs sees it.
enum class Vacancy {
    Filling,       // someone is free for it and will be sent
    Unwanted,      // it wants no workers
    FarFromFlags,  // no rally point lies within the job's reach
    NobodyNear,    // nobody lives within the job's reach
    Forbidden,     // the player has switched the job off for all who are near
    Busy,          // all who are near and may are under orders, at work that comes first, or unfit for it
};

/// Hands out the jobs of `Unit`, a `Worker`, twice a second, and keeps the book of who works on what.
/// The bodies are in job_book_bodies.h, for the one file that instantiates each book.
template <class Unit>
class JobBook : public Component {
public:
    using Work = typename Unit::JobClass;

    /// Those whose job is on `target`, whether or not they have arrived.
    int CountWorkingOn(const Interactable* target) const;
    std::vector<Unit*> GetWorkingOn(const Interactable* target) const;
    bool IsAssigned(const Unit* unit) const { return places.contains(unit); }

    int CountIdles() const;
    /// Null when there are fewer.
    Unit* GetIdle(int index) const;
    /// Steps through the idle, round and round.
    Unit* GetNextIdle();

    /// The nearest who is free for it, except that a busy one never displaces an idle one.
    Unit* FindBestWorker(Work* work, Interactable* target) const;
    void StartWork(Unit* unit, Work* work, Interactable* target);
    /// Why `FindBestWorker` would find nobody for `target`, or `Filling` when it would.
    Vacancy ExplainVacancy(Work* work, Interactable* target) const;

protected:
    /// How a unit stands toward a job, by the tests of the search in the order in which they fail: both the
    /// search and its explanation ask this, so that they cannot disagree.
    enum class Fit {
        Away,       // dead, or out of the job's reach
        Forbidden,  // the player has switched the job off for it
        Taken,      // at work that comes first
        Occupied,   // under the player's orders
        Unfit,      // the job cannot be done by it, or not at that target; asked last, as it costs most
        Auto,       // at an automatic task, which it may leave
        Idle,
    };
    static Fit Assess(Unit& unit, Work* work, Interactable* target);

    void OnUpdate() override;

    /// False when nothing changed.
    bool Register(Unit* unit);
    bool Unregister(Unit* unit);
    // Both change only the book; a member calls them as its job starts and ends.
    void Assign(Unit* unit, Interactable* target);
    void Unassign(const Unit* unit);
    const std::vector<Ref<Unit>>& Members() const { return members; }

    /// The positions of `objects`, or the origin when there are none.
    template <class T>
    static std::vector<Vector3> PositionsOf(const Registry<T>& objects) {
        std::vector<Vector3> positions;
        for (const T* object : objects) positions.push_back(object->Position());
        if (positions.empty()) positions.emplace_back();
        return positions;
    }

private:
    struct Crew {
        Ref<Interactable> target;  // empty once it is destroyed, when another object may take its address
        std::vector<Ref<Unit>> units;
    };

    /// The points around which jobs are sought.
    virtual std::vector<Vector3> GetRallyPoints() const = 0;

    std::span<const Ref<Unit>> CrewOf(const Interactable* target) const;
    void HandOutJobs();
    void EndSpentJobs();

    std::vector<Ref<Unit>> members;
    // Looked up, never walked.
    std::unordered_map<const Unit*, const Interactable*> places;
    std::unordered_map<const Interactable*, Crew> crews;
    int idle_index = 0;
    float update_timer = 0;
};

}  // namespace Marrowvale
