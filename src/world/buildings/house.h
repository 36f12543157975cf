#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Construction;
class Selectable;

/// A dwelling. Finished houses add up to the cap that stops a workshop from raising more colonists.
class House : public Component, public Registered<House> {
public:
    static int CountMaxPopulation();

    void Describe(Fields& fields) override;

    bool IsCompleted() const;
    Selectable* GetSelectable() const { return select; }
    Construction* GetConstruction() const { return construct; }

    int population = 1;

private:
    void OnCreate() override;

    Ref<Selectable> select;
    Ref<Construction> construct;  // empty for a house that was never a building site
};

}  // namespace Marrowvale
