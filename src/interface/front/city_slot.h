#pragma once

#include "core/ui/craft_slot.h"

namespace Marrowvale {

class CityData;

/// A city's emblem and name. Its highlight is a second, larger emblem.
class CitySlot final : public CraftSlot {
public:
    using CraftSlot::SetSlot;
    void SetSlot(CityData* shown);
    void SetLocked(bool locked) { SetValid(!locked); }
    CityData* GetCity() const { return city; }

private:
    CityData* city = nullptr;
};

/// Makes the `CitySlot` on its object a city's place on a map.
class CitySlotButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick();
    void SetOriginCity() { isOriginCity = true; }
    CitySlot* GetSlot() const { return GetComponent<CitySlot>(); }

    CityData* city = nullptr;
    Signal<CitySlot*> onClick;
    bool isOriginCity = false;  // it then ignores clicks

private:
    void OnCreate() override;
    void OnStart() override;
};

/// What a map tells of the city that was clicked.
class CityCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// No city hides the card.
    void Show(const CityData* city);

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> desc;
    Ref<SceneObject> standing;  // holds the next three, which a scene without a `MapManager` cannot fill
    Ref<Text> owner;
    Ref<Text> defence;
    Ref<Text> relationship;
    std::vector<Ref<CraftSlot>> loot_slot;

private:
    void ShowStanding(const CityData& city);
    void ShowLoot(const CityData& city);
};

}  // namespace Marrowvale
