#pragma once

#include <optional>

#include "core/data/item_data.h"
#include "core/game/pause_reason.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Character;
class Selectable;

/// The library, where the colony pays for a weighted draw from the technologies on random offer.
class Tech : public Component {
public:
    /// Play goes on while its window is open.
    static constexpr std::optional<PauseReason> kPause = std::nullopt;

    void Describe(Fields& fields) override;

    /// `character` is the unit that came, if any.
    void OpenTrade(Character* character = nullptr) { onOpenTrade.Emit(character, this); }
    void CloseTrade();
    const std::string& GetTitle() const { return Localized(title, optionTitle); }
    Selectable* GetSelectable() const { return selectable; }

    static inline Signal<Character*, Tech*> onOpenTrade;
    static inline Signal<> onCloseTrade;
    /// Raised as a library starts, for the research window to fill in its `random_tech`.
    static inline Signal<Tech*> onNeedOffer;

    std::string title;
    std::vector<std::string> optionTitle;
    std::vector<ItemSet> required_items;  // the price of a draw
    std::vector<ItemSet> all_techs;       // the candidates; quantities are weights
    std::vector<TechSet> random_tech;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Selectable> selectable;
    std::vector<std::unique_ptr<ItemTechData>> offered;
};

}  // namespace Marrowvale
