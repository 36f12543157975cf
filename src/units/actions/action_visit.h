#pragma once

#include "units/actions/action_basic.h"
#include "world/economy/trader.h"
#include "world/objects/interactable.h"
#include "world/research/tech.h"

namespace Marrowvale {

/// Opens the window of the target's `Host`. The unit stays there until it is given another order.
template <class Host>
class ActionVisit : public ActionBasic {
public:
    void StartAction(Character& character, Interactable* target) override {
        if (Host* host = HostOf(target)) host->OpenTrade(&character);
    }
    bool CanDoAction(const Character& /*character*/, const Interactable* target) const override {
        return HostOf(target) != nullptr;
    }
    /// The window would open again, long after the player had closed it.
    bool IsResumed() const override { return false; }

private:
    static Host* HostOf(const Interactable* target) {
        return target ? target->GetComponent<Host>() : nullptr;
    }
};

class ActionShop final : public ActionVisit<Trader> {};
class ActionExchange final : public ActionVisit<Exchange> {};
class ActionTech final : public ActionVisit<Tech> {};

}  // namespace Marrowvale
