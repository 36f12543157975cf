#pragma once

#include <optional>

#include "core/data/sets.h"
#include "core/game/pause_reason.h"
#include "core/ui/ui_slot_panel.h"

namespace Marrowvale {

class AudioClip;
class Button;
class Character;
class CraftSlot;
class ShopSlot;
class Text;

/// What the windows of trader, market, bazaar, library and barrack share: wares under tabs, perhaps the
/// colony's own beside them, the details of the selected one, and a button that strikes the deal.
class WarePanel : public UISlotPanel {
public:
    void Describe(Fields& fields) override;
    void Hide(bool instant = false) override;
    void RefreshPanel() final;

    /// The close button.
    virtual void HideShop() = 0;
    /// The deal button.
    virtual void OnClickBuy() = 0;

    /// The unit that came to trade, if any.
    Character* GetCharacter() const { return character; }

    Ref<Text> shop_title;
    Ref<Text> gold_value;
    std::vector<Ref<ShopSlot>> buy_slots;
    std::vector<Ref<ShopSlot>> sell_slots;
    AudioClip* buy_sell_audio = nullptr;
    std::string tab_group;

    Ref<SceneObject> desc_group;  // shown while a ware is selected
    Ref<SceneObject> hint;        // and this in its place while none is
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Text> buy_cost;
    Ref<Button> button;
    Ref<Text> button_text;

protected:
    /// Shows "held/needed" on one line of a price, and says whether that is enough.
    static bool ShowItemSlot(CraftSlot& slot, const ItemSet& required, int held);

    explicit WarePanel(std::string tab_group) : tab_group(std::move(tab_group)) {}

    void OnCreate() override;
    void OnStart() override;

    /// Shows the window with nothing selected, on its first tab.
    void Open();
    /// Ends the visit through the building or trader. The window closes, and lets go of its pause, even if
    /// that is gone.
    template <class Host>
    void CloseThrough(Host* host) {
        if (host) {
            host->CloseTrade();
        } else {
            CloseAlone(Host::kPause);
        }
    }
    /// Fills the next slot of a side, while there is one. A ware outside the chosen tab is passed over.
    void ListForPurchase(ItemData* ware, int price, int quantity);
    void ListForSale(ItemData* ware, int price, int quantity, bool tradable);
    ItemData* SelectedItem() const;
    bool IsSaleSelected() const;
    void PlayTradeSound() const;

    Ref<Character> character;
    GroupData* filter = nullptr;  // of the chosen tab; null for all

private:
    /// Lists both sides and shows the money. Only called in a scene with a colony stock.
    virtual void ListWares() = 0;
    /// Runs after the listing; `item` is null without a selection. Its title and description already show.
    virtual void ShowDetails(ItemData* item) = 0;

    void CloseAlone(std::optional<PauseReason> pause);
    void OnClickSlot(UISlot* slot);
    void List(ShopSlot& slot, ItemData* ware, int price, int quantity, bool sell, bool tradable);

    Ref<ShopSlot> selected;
    bool selection_listed = false;
    std::size_t buy_count = 0;
    std::size_t sell_count = 0;
};

/// A ware window of which a scene has one.
template <class Panel>
class OnlyPanel : public Singleton<Panel> {
public:
    static bool IsAnyVisible() { return Singleton<Panel>::Get() && Singleton<Panel>::Get()->IsVisible(); }
};

}  // namespace Marrowvale
