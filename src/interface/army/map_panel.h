#pragma once

#include <optional>

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CityCard;
class CityData;
class CitySlot;
class CitySlotButton;
class GiftItemSlot;
class InputField;
class ItemData;
class Text;
class UISlot;

/// The world map of a running game. A city's card tells how it stands with the player and with the others,
/// and offers trade, gifts, an alliance, peace or a raid.
class MapPanel final : public UIPanel, public Singleton<MapPanel> {
public:
    static void OnAsynLoadScene(const std::string& sceneName);

    void Describe(Fields& fields) override;
    void Show(bool instant = false) override;
    void Toggle(bool instant = false) override;

    /// The city stays selected.
    void HideDesc() { ShowCity(nullptr); }
    void RefreshDesc() { ShowCity(city_selected); }
    void OnClickSlot(CitySlot* slot);

    // Each of these is about the selected city, and does nothing without one.
    void OnClickRobe() { March(false); }
    void OnClickAttack() { March(true); }
    void OnClickTrade();
    void OnClickAlly();
    void OnClickPeace();
    void OnClickChooseOrigin();

    void OnClickGift();
    void CityGiftRefresh();
    void OnClickGiftSlot(UISlot* slot);
    void OnClickGiftConfirm();
    void OnClickGiftRefuse() { gift_group->SetActive(false); }

    Ref<CityCard> desc_group;
    Ref<SceneObject> prompt;     // stands in for the card until a city is clicked
    Ref<SceneObject> home_mark;  // is moved onto the origin city
    Ref<Text> ally;
    Ref<Text> war;
    Ref<SceneObject> cityPeaceStateBG;
    Ref<SceneObject> cityFightStateBG;
    Ref<SceneObject> btn_ally;
    Ref<SceneObject> btn_trade;
    Ref<SceneObject> btn_peace;
    Ref<SceneObject> btn_attack;  // conquest, which is not on offer
    Ref<SceneObject> BtnRobe;
    Ref<SceneObject> tips_group;  // the refusal of a peace offer

    Ref<SceneObject> gift_group;
    Ref<SceneObject> GiftItems;  // holds the `GiftItemSlot`s
    Ref<InputField> gifiCountInput;
    Ref<Text> gift_worth;    // what the gift would add to the relationship
    Ref<SceneObject> warn1;  // the colony holds too few
    Ref<SceneObject> warn2;  // no gift is selected

private:
    void OnCreate() override;

    void MarkOrigin();
    void ShowCity(const CityData* city);
    void ShowDiplomacy(const CityData& city);
    void March(bool conquer);
    /// Empty unless the field holds a whole number of at least 1.
    std::optional<int> GiftCount() const;
    int GiftWorth() const;

    std::vector<Ref<CitySlotButton>> city_slots;
    std::vector<Ref<GiftItemSlot>> giftItemSlots;
    CityData* city_selected = nullptr;
    ItemData* giftSelected = nullptr;
};

}  // namespace Marrowvale
