#pragma once

#include "core/save/save_records.h"
#include "platform/math/random.h"
#include "units/colonists/person.h"
#include "units/jobs/work_basic.h"
#include "units/population.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

/// A person who takes jobs of the class `Work`, with the lists of all and of the selected of its own class.
/// `Self` has its definition as `data` and its look as `skin`, and lets this call its `Build`.
template <class Self, class Work>
class Worker : public Person, public Population<Self> {
public:
    using JobClass = Work;
    using Population<Self>::Get;
    using Population<Self>::GetAll;
    using Population<Self>::GetAllGroup;

    static int CountPopulation() { return static_cast<int>(GetAll().size()); }
    /// In the order of selection.
    static const std::vector<Self*>& GetAllSelected() { return selected_list; }
    static std::vector<std::string> GetAllNames() {
        std::vector<std::string> names;
        for (const Self* unit : GetAll()) names.push_back(unit->GetName());
        return names;
    }

    /// The player has not forbidden it, and the job agrees.
    bool CanDoWork(Work* work, Interactable* target) {
        return work && this->SData().IsActionEnabled(work->id) && work->CanDoWork(AsSelf(), target);
    }
    void StartWork(Work* work, Interactable* target) {
        if (!CanDoWork(work, target)) return;
        StopWork();
        current_work = work;
        work_target = target;
        work->StartWork(AsSelf());
        onStartWork.Emit(AsSelf(), work);
    }
    void StopWork() final {
        if (current_work) current_work->StopWork(AsSelf());
        StopAutoAction();
        current_work = nullptr;
        work_target = nullptr;
        onStopWork.Emit(AsSelf());
    }
    Work* GetWork() const { return static_cast<Work*>(current_work); }

    Signal<Self*, Work*> onStartWork;
    Signal<Self*> onStopWork;

protected:
    /// Its place among the selected, and the level direction in which they march to a point.
    struct March {
        int count;
        int index;  // -1 when it is not selected
        Vector3 direction;
    };

    March MarchTo(Vector3 pos) const {
        March march{static_cast<int>(selected_list.size()), -1, {}};
        Vector3 sum;
        for (int index = 0; index < march.count; ++index) {
            sum += selected_list[index]->Position();
            if (selected_list[index] == this) march.index = index;
        }
        if (march.count > 0)
            march.direction = (pos - sum / static_cast<float>(march.count)).Flat().Normalized();
        return march;
    }

    void OnCreate() override {
        Person::OnCreate();
        GetSelectable()->onSelect.Connect(this, [this] { selected_list.push_back(AsSelf()); });
        GetSelectable()->onUnselect.Connect(this, [this] { std::erase(selected_list, this); });
    }
    void OnDestroy() override {
        Person::OnDestroy();
        std::erase(selected_list, this);
    }

    void ResumeWork(const std::string& work_id) override {
        if (Work* work = Work::Get(work_id)) StartWork(work, work->FindBestTarget(Position()));
    }

private:
    Self* AsSelf() { return static_cast<Self*>(this); }

    void AfterNew() final {
        const auto* look = AsSelf()->skin;
        if (GetName().empty()) WriteFoundersRecord(look, look ? look->GetRandomUniqueName() : "");
    }

    bool IsYoung() const final {
        const Self& self = static_cast<const Self&>(*this);
        return self.data && self.skin && !self.data->grow_to.empty() && !self.skin->grow_to.empty();
    }

    void GrowUp() final {
        auto* adult = Random::Shared().Pick(AsSelf()->data->grow_to);
        auto* look = Random::Shared().Pick(AsSelf()->skin->grow_to);
        if (Self::Build(*adult, look, UID(), Position(), Object().Rotation())) GiveWayTo(*adult, *look);
    }

    static inline std::vector<Self*> selected_list;
};

}  // namespace Marrowvale
