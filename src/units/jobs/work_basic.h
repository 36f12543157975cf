#pragma once

#include "platform/math/vector.h"
#include "units/class_catalogue.h"

namespace Marrowvale {

class Interactable;
class Person;

/// Standing work that is handed out unasked, to colonists or to soldiers. A job finds its targets and turns
/// itself into orders; which job a person has, and on what, is kept by the person.
class Job : public Definition {
public:
    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }

    /// The person's work target is set by then.
    virtual void StartWork(Person* /*person*/) {}
    virtual void StopWork(Person* /*person*/) {}
    virtual void UpdateWork(Person* /*person*/) {}
    virtual bool CanDoWork(Person* /*person*/, Interactable* /*target*/) const { return true; }
    /// What most needs a worker around a rally point.
    virtual Interactable* FindBestTarget(Vector3 /*pos*/) const { return nullptr; }
    virtual int GetPriority() const { return priority; }

    std::string id;
    int priority = 0;   // a higher one takes people away from a lower one
    float range = 100;  // within which it looks for targets, and for people to send

protected:
    Job() = default;
};

/// The jobs of one kind of person, listed from the lowest priority up.
template <class Self>
class JobCatalogue : public ClassCatalogue<Self, Job> {
    using Base = ClassCatalogue<Self, Job>;

public:
    static void Load(std::string_view folder) {
        Base::Load(folder);
        std::ranges::stable_sort(Base::GetAll(), {}, &Job::priority);
    }
};

/// A colonist's job.
class WorkBasic : public JobCatalogue<WorkBasic> {
public:
    static inline std::vector<WorkBasic*>& list = GetAll();
};

}  // namespace Marrowvale
