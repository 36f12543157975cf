#pragma once

#include <optional>

#include "interface/front/city_map_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Button;
class GiftItemSlot;
class InputField;
class ItemData;
class Text;
class UISlot;

/// The world map of a running game. A city's card tells how it stands with the player and with the others,
/// and offers trade, gifts, an alliance, peace or a raid.
class MapPanel final : public CityMapPanel, public Singleton<MapPanel> {
public:
    void Describe(Fields& fields) override;
    void Show(bool instant = false) override;

    // Each of these is about the selected city, and does nothing without one.
    /// Asks first, naming the army that would march and the garrison that it would meet.
    void OnClickRobe();
    void OnClickRaidConfirm();
    void OnClickRaidRefuse() { raid_group->SetActive(false); }
    void OnClickAttack() { March(true); }
    void OnClickTrade();
    void OnClickAlly();
    void OnClickPeace();

    void OnClickGift();
    void CityGiftRefresh();
    void OnClickGiftSlot(UISlot* slot);
    void OnClickGiftConfirm();
    void OnClickGiftRefuse() { gift_group->SetActive(false); }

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
    Ref<SceneObject> raid_group;  // the question before a raid
    Ref<Text> raid_words;

    Ref<SceneObject> gift_group;
    Ref<SceneObject> GiftItems;  // holds the `GiftItemSlot`s
    Ref<InputField> gifiCountInput;
    Ref<Text> gift_worth;        // what the gift would add to the relationship, within its bounds
    Ref<SceneObject> warn1;      // the colony holds too few
    Ref<SceneObject> warn2;      // no gift is selected
    Ref<SceneObject> gift_none;  // in place of the goods, when the colony holds none
    Ref<Button> gift_send;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void MarkOrigin();
    void ShowCity(const CityData* city) override;
    void ShowDiplomacy(const CityData& city);
    void March(bool conquer);
    std::string DescribeRaid(const CityData& city) const;
    /// Empty unless the field holds a whole number of at least 1.
    std::optional<int> GiftCount() const;
    bool IsGiftHeld() const;
    /// What the gift is worth before the relationship's bounds.
    int GiftWorth() const;
    /// What it would add to the relationship, which cannot rise past the best.
    int GiftGain() const;

    std::vector<Ref<GiftItemSlot>> giftItemSlots;
    ItemData* giftSelected = nullptr;
    bool mark_placed = false;  // a window that has not faded in yet has no room to measure
};

}  // namespace Marrowvale
