#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Interactable;

/// A rally flag: jobs are sought around it, and it can call the idle colonists together.
class PioneerFlag : public Component, public Registered<PioneerFlag> {
public:
    static PioneerFlag* GetNearest(Vector3 pos, float range) { return FindNearest(GetAll(), pos, range); }
    /// The one nearest to the origin.
    static PioneerFlag* GetMain();

    void Describe(Fields& fields) override;

    void AssembleColonists();
    Interactable* GetInteractable() const { return interactable; }

    int range = 100;  // of the call

private:
    void OnCreate() override;

    Ref<Interactable> interactable;
};

}  // namespace Marrowvale
