/*
 * Matches open jobs with free units and records who works where. Twice a second, jobs are sought
 * around each rally point and given out, and then the spent ones are ended. The book itself
 * changes through the units' start and stop signals, which Register connects, so a job begun
 * elsewhere is entered too. Two maps must agree: one leads from a unit to its target, the other
 * from a target to its crew. Their keys are plain addresses, so the Ref inside each crew tells
 * whether the target still exists.
 */
#pragma once

#include "core/game/the_game.h"
#include "platform/scene/time.h"
#include "units/colonists/job_book.h"
#include "world/objects/interactable.h"
#include "world/production/workable.h"

namespace Marrowvale {

template <class Unit>
std::span<const Ref<Unit>> JobBook<Unit>::CrewOf(const Interactable* target) const {
    const auto crew = crews.find(target);
    // The crew of a destroyed target counts as empty, even if a new object now has that address.
    if (crew == crews.end() || !crew->second.target) return {};
    return crew->second.units;
}

template <class Unit>
int JobBook<Unit>::CountWorkingOn(const Interactable* target) const {
    return static_cast<int>(
        std::ranges::count_if(CrewOf(target), [](const Unit* unit) { return unit != nullptr; }));
}

template <class Unit>
std::vector<Unit*> JobBook<Unit>::GetWorkingOn(const Interactable* target) const {
    std::vector<Unit*> working;
    for (Unit* unit : CrewOf(target)) {
        if (unit) working.push_back(unit);
    }
    return working;
}

template <class Unit>
int JobBook<Unit>::CountIdles() const {
    return static_cast<int>(std::ranges::count_if(
        Unit::GetAll(), [](const Unit* unit) { return unit->IsActive() && unit->IsIdle(); }));
}

template <class Unit>
Unit* JobBook<Unit>::GetIdle(int index) const {
    // The index drops only for units that are active and idle, because the tests before it cut the
    // expression short. Index 1 therefore finds the second idle unit, however many busy ones stand
    // between.
    return FindFirst(Unit::GetAll(),
                     [&index](const Unit& unit) { return unit.IsActive() && unit.IsIdle() && index-- == 0; });
}

template <class Unit>
Unit* JobBook<Unit>::GetNextIdle() {
    // The number of idle units may have shrunk since the last call, hence the comparison with >=.
    // Three idle units are visited as 1, 2, 0, 1; with none, GetIdle gives null.
    if (++idle_index >= CountIdles()) idle_index = 0;
    return GetIdle(idle_index);
}

template <class Unit>
typename JobBook<Unit>::Fit JobBook<Unit>::Assess(Unit& unit, Work* work, Interactable* target) {
    // Callers compare the results with < and >, so these tests and the order of the enumerators
    // belong together. A unit at exactly the job's range is already away.
    if (unit.IsDead() || Distance(unit.Position(), target->Position()) >= work->range) return Fit::Away;
    if (!unit.SData().IsActionEnabled(work->id)) return Fit::Forbidden;
    // Equal priority does not displace: a unit at a job of priority 3 is taken for another 3, but
    // not for a 4.
    if (unit.IsWorking() && unit.GetWork()->priority >= work->priority) return Fit::Taken;
    if (!unit.IsIdle() && !unit.IsAuto()) return Fit::Occupied;
    if (!unit.CanDoWork(work, target)) return Fit::Unfit;
    return unit.IsIdle() ? Fit::Idle : Fit::Auto;
}

template <class Unit>
Unit* JobBook<Unit>::FindBestWorker(Work* work, Interactable* target) const {
    // The limit shrinks to the distance of each unit chosen, so the order of the list matters.
    // Within a range of 10, an idle unit at 8 keeps its place against an automatic one at 3 that
    // comes later. If the automatic one comes first, the idle one at 8 is beyond the limit.
    Unit* best = nullptr;
    float limit = work->range;
    for (Unit* unit : Unit::GetAll()) {
        // The cheap tests first: the dearest, whether he can do the work there, is asked only of one who
        // would be chosen if he can. None further than the nearest so far, and one at an automatic task
        // never displaces an idle one.
        const float distance = Distance(unit->Position(), target->Position());
        if (distance >= limit || (best && best->IsIdle() && !unit->IsIdle())) continue;
        if (Assess(*unit, work, target) < Fit::Auto) continue;
        best = unit;
        limit = distance;
    }
    return best;
}

template <class Unit>
Vacancy JobBook<Unit>::ExplainVacancy(Work* work, Interactable* target) const {
    const Workable* staff = target->GetWorkable();
    if (staff && staff->GetWorkerAmount() <= 0) return Vacancy::Unwanted;
    const Vector3 site = target->Position();
    const std::vector<Vector3> points = GetRallyPoints();
    // One rally point within range is enough, as HandOutJobs seeks from each in turn.
    if (std::ranges::none_of(points, [&](Vector3 point) { return Distance(point, site) < work->range; }))
        return Vacancy::FarFromFlags;

    // The furthest that anyone gets through the search's tests says what stops them all.
    bool near = false;
    bool allowed = false;
    for (Unit* unit : Unit::GetAll()) {
        const Fit fit = Assess(*unit, work, target);
        near = near || fit != Fit::Away;
        allowed = allowed || fit > Fit::Forbidden;
        if (fit >= Fit::Auto) return Vacancy::Filling;
    }
    // With one unit away and one forbidden, the answer is Forbidden; a third that is taken turns
    // it into Busy.
    if (!near) return Vacancy::NobodyNear;
    return allowed ? Vacancy::Busy : Vacancy::Forbidden;
}

template <class Unit>
void JobBook<Unit>::StartWork(Unit* unit, Work* work, Interactable* target) {
    // FindBestWorker may find nobody, and HandOutJobs passes its result straight in.
    if (unit && work && target) unit->StartWork(work, target);
}

template <class Unit>
void JobBook<Unit>::OnUpdate() {
    constexpr float kInterval = 0.5f;
    if (TheGame::Get()->IsPaused()) return;
    update_timer += Time::Delta();
    if (update_timer <= kInterval) return;
    // The remainder is dropped: frames of 0.2 seconds bring a round on every third one, at 0.6.
    update_timer = 0;
    HandOutJobs();
    EndSpentJobs();
}

template <class Unit>
void JobBook<Unit>::HandOutJobs() {
    for (const Vector3 point : GetRallyPoints()) {
        for (Work* work : Work::GetAll()) {
            // Each pair of point and job fills at most one place per round, so a target with three
            // vacancies may take several rounds.
            Interactable* target = work->FindBestTarget(point);
            if (!target) continue;
            // The workers that a workshop wants have no bearing on who builds it.
            const Workable* staff = target->GetWorkable();
            if (staff && staff->IsValid() && !staff->CanBeAssigned()) continue;
            StartWork(FindBestWorker(work, target), work, target);
        }
    }
}

template <class Unit>
void JobBook<Unit>::EndSpentJobs() {
    for (Unit* unit : Unit::GetAll()) {
        if (!unit->IsWorking()) continue;
        Interactable* target = unit->GetWorkTarget();
        const bool spent = unit->IsIdle() || !unit->CanDoWork(unit->GetWork(), target) ||
                           (unit->GetAttributes() && unit->GetAttributes()->IsAnyDepleted());
        if (spent || (target && target->GetWorkable() && target->GetWorkable()->IsOverAssigned()))
            unit->StopWork();
    }
}

template <class Unit>
bool JobBook<Unit>::Register(Unit* unit) {
    // A second registration would connect the signals twice.
    if (std::ranges::count(members, unit, &Ref<Unit>::Get) > 0) return false;
    Unassign(unit);  // whatever an earlier unit at this address left behind
    members.emplace_back(unit);
    // The target is read when the signal fires, so the unit must have set it by then.
    unit->onStartWork.Connect(this, [this, unit] { Assign(unit, unit->GetWorkTarget()); });
    unit->onStopWork.Connect(this, [this, unit] { Unassign(unit); });
    return true;
}

template <class Unit>
bool JobBook<Unit>::Unregister(Unit* unit) {
    if (std::erase(members, unit) == 0) return false;
    Unassign(unit);
    unit->onStartWork.Disconnect(this);
    unit->onStopWork.Disconnect(this);
    return true;
}

template <class Unit>
void JobBook<Unit>::Assign(Unit* unit, Interactable* target) {
    // Leaving the old crew first keeps a unit in one crew at most.
    Unassign(unit);
    // Entered even without a target: IsAssigned is then true, though no crew counts the unit.
    places[unit] = target;
    if (!target) return;
    Crew& crew = crews[target];
    // True for a crew just created and for one whose target was destroyed; the latter's old units
    // are dropped.
    if (!crew.target) crew = {target, {}};
    crew.units.emplace_back(unit);
}

template <class Unit>
void JobBook<Unit>::Unassign(const Unit* unit) {
    // The stored target serves only as a key here and is not dereferenced, so it may already be
    // destroyed.
    const auto place = places.extract(unit);
    const auto crew = place ? crews.find(place.mapped()) : crews.end();
    if (crew == crews.end()) return;
    // Members that were destroyed in the meantime are swept out as well.
    std::erase_if(crew->second.units, [unit](const Unit* member) { return !member || member == unit; });
    if (crew->second.units.empty()) crews.erase(crew);
}

}  // namespace Marrowvale
