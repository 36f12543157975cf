/*
 * Opens a chest once, draws one item from its list in a random quantity, credits it to the army
 * and shows a tip for a few seconds. Open sees to lid, marker and sound, then hands over to
 * OnLootsGain, which writes the label before ShowTips scales the tip up. A routine scales it down
 * again.
 */
#include "army/battle/loot_chest.h"

#include "army/map/army_manager.h"
#include "core/data/item_data.h"
#include "core/services/the_audio.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

constexpr float kTipTime = 3;

}  // namespace

LootChest* LootChest::FindShut(Vector3 position, float range) {
    return FindNearest(GetAll(), position, range, [](const LootChest& chest) { return !chest.open; });
}

void LootChest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("lootsList", lootsList);
    fields("maxLootsNumPerOpen", maxLootsNumPerOpen);
    fields("tips", tips);
    fields("marker", marker);
    fields("open_sound", open_sound);
    fields.Check(!lootsList.empty(), "lootsList", "at least one item");
    fields.Operation("OnLootsGain", this, &LootChest::OnLootsGain);
    fields.Operation("ShowTips", this, &LootChest::ShowTips);
}

void LootChest::Open() {
    // This flag alone keeps a chest to one yield, since OnLootsGain does not look at it.
    if (std::exchange(open, true)) return;
    if (auto* lid = GetComponent<Animator>()) lid->SetBool("open", true);
    if (marker) marker->SetActive(false);
    TheAudio::SFX("chest", open_sound);
    OnLootsGain();
}

void LootChest::OnLootsGain() {
    ItemData* item = Random::Shared().Pick(lootsList);
    if (!item) return;
    // The upper bound is left out: a maximum of 10 gives 1 to 9.
    const int quantity = Random::Shared().Range(1, maxLootsNumPerOpen);
    const SceneObject* info = tips ? tips->FindChild("LootsInfo") : nullptr;
    if (Text* label = info ? info->GetComponent<Text>() : nullptr)
        label->SetText(item->GetTitle() + "+" + std::to_string(quantity));
    ArmyManager::AddLoots(item, quantity);
    ShowTips();
}

void LootChest::ShowTips() {
    ScaleTips(1);
    // Ends an earlier countdown, which would otherwise hide the new tip too soon.
    showing.Stop();
    showing = StartRoutine(HideTipsLater());
}

void LootChest::ScaleTips(float scale) const {
    if (tips) tips->SetLocalScale(Vector3::One() * scale);
}

Routine LootChest::HideTipsLater() {
    co_await Wait::Seconds(kTipTime);
    ScaleTips(0);
}

}  // namespace Marrowvale
