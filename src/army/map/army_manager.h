#pragma once

#include "core/data/sets.h"
#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CityData;
class SaveData;

/// Carries the army between the colony and a battlefield, each of which has one of these: soldiers leave as
/// numbers, the battle spends them, and the survivors come home with the loot. The static state outlives the
/// scenes, but not the game that it belongs to.
class ArmyManager : public Component, public Singleton<ArmyManager> {
public:
    /// The barrack stock that holds a copy of the army while it is away, so that a game loaded from the
    /// departure's save still has its soldiers.
    static constexpr std::string_view kExpeditionKey = "_EXPEDITION_";
    // What an expedition does to the target's goodwill.
    static constexpr int kRaidOffence = -5;
    static constexpr int kConquestOffence = -10;

    /// Brings `originCity` and the saved game's start city into agreement as a colony scene starts.
    static void ReconcileOriginCity(SaveData& save);
    /// Drops the soldiers, loot and target when another game takes this one's place.
    static void ForgetExpedition();
    static void AddLoots(ItemData* item, int num) { loots.Add(item, num); }
    /// One of that type has fallen in battle.
    static void LoseSoldier(ItemData* item) {
        if (soldiers.Get(item) > 0) soldiers.Add(item, -1);
    }

    void Describe(Fields& fields) override;

    /// Sends the army against `city`, with what that does to relations, and saves the game. When the save
    /// fails, everything is as it was and the answer is false.
    bool Depart(CityData& city, bool conquer);
    void SetTargetCity(CityData* city);
    /// Takes the whole army out of the colony.
    void AddSoldiers();

    /// Hands over loot and soldiers as a colony scene starts.
    void OnBackColony();
    void CollectLoots();
    void CollectSoldiers();

    void OnEnterBattleGround() { EnablePlayer(); }
    void EnablePlayer() { SetPlayerActive(true); }
    void DisablePlayer() { SetPlayerActive(false); }
    void TogglePlayer() { SetPlayerActive(playerComponents && !playerComponents->IsActiveSelf()); }

    static inline Tally<ItemData> loots;     // won, and not yet collected
    static inline Tally<ItemData> soldiers;  // away from the colony, by unit type
    static inline CityData* targetCity = nullptr;
    static inline CityData* originCity = nullptr;  // the city that the colony was founded from
    static inline bool isConquer = false;          // or else a raid
    /// There is loot to hand out: the loot window listens, and empties `loots`.
    static inline Signal<> onCollectLoots;

    Ref<SceneObject> playerComponents;  // the avatar, who appears only in battle

private:
    void SetPlayerActive(bool active) {
        if (playerComponents) playerComponents->SetActive(active);
    }
};

}  // namespace Marrowvale
