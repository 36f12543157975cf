#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class AudioClip;
class ItemData;

/// A chest on a battlefield, whose contents join the expedition's loot when the avatar opens it.
class LootChest final : public Component, public Registered<LootChest> {
public:
    static LootChest* FindShut(Vector3 position, float range);

    void Describe(Fields& fields) override;

    /// Lifts the lid, which stays up, and yields the loot.
    void Open();
    bool IsOpen() const { return open; }
    void OnLootsGain();
    void ShowTips();

    std::vector<ItemData*> lootsList;
    int maxLootsNumPerOpen = 10;  // one more than the most that it gives
    Ref<SceneObject> tips;        // its child "LootsInfo" carries the text
    Ref<SceneObject> marker;      // draws the eye to it while it is shut
    AudioClip* open_sound = nullptr;

private:
    void OnCreate() override { ScaleTips(0); }

    void ScaleTips(float scale) const;
    Routine HideTipsLater();

    RoutineHandle showing;
    bool open = false;
};

}  // namespace Marrowvale
