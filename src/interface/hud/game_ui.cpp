/*
 * Drives the HUD's clock, speed controls, attack countdown and environment meter. OnUpdate polls
 * the save and the game for the first three, while a routine recomputes the meter once a frame.
 * The meter compares the present trees and water with references that InitEnvironment stores in
 * the save when the game's onStart fires. Its result goes back into the save and also limits how
 * many wells may be built. OnStart sets all this going only when there is a game.
 */
#include "interface/hud/game_ui.h"

#include <fmt/core.h>

#include "core/data/construction_data.h"
#include "core/data/custom_datas.h"
#include "core/game/pattern_manager.h"
#include "core/services/the_controls.h"
#include "core/ui/bars.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"
#include "world/production/gatherable.h"

namespace Marrowvale {

namespace {

// A speed below this counts as paused, which spares an exact comparison with zero.
constexpr float kSlowestSpeed = 0.001f;
constexpr int kFastestSpeed = 4;
constexpr int kFastestButton = 3;
constexpr int kMinutesPerHour = 60;

constexpr int kFirstAttackDay = 14;
constexpr int kFinalBattleDay = 50;
constexpr int kAttacks = 18;
constexpr int kDaysBetweenAttacks = 2;

constexpr std::string_view kTimber = "wood";
constexpr std::string_view kWater = "food_water";
constexpr std::string_view kWell = "well";
constexpr int kAmpleWater = 1500;
constexpr float kFullMeter = 100;
// The two weights add up to 1, so the weighted shares stay on the same scale of 100.
constexpr float kForestWeight = 0.25f;
constexpr float kWaterWeight = 0.75f;
constexpr float kPointsPerWell = 20;

// Goes by what the node yields; one without an item is no tree.
bool IsTree(const Gatherable* node) {
    return node->item && node->item->id == kTimber;
}

/// Out of 100. Where there never was any, nothing has been lost.
float Share(int left, int reference) {
    // Caps the share at 100, and keeps a reference of 0 out of the division when nothing is left
    // either. 300 left of 1500 gives 20.
    if (left >= reference) return kFullMeter;
    return kFullMeter * static_cast<float>(left) / static_cast<float>(reference);
}

}  // namespace

void GameUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("day", day);
    fields.Required("time", time);
    fields.Required("multiplier", multiplier);
    fields.Required("paused", paused);
    fields("speedButtonsActiveBG", speedButtonsActiveBG);
    fields.Required("tower_pattern", tower_pattern);
    fields.Required("count_down", count_down);
    fields("attack_times", attack_times);
    fields.Required("text", text);
    fields.Required("time_name", time_name);
    fields.Required("value_text", value_text);
    fields.Required("progress", progress);
    fields.Required("high_sprite", high_sprite);
    fields.Required("MediumSprite", MediumSprite);
    fields.Required("low_sprite", low_sprite);
    fields.Operation("OnClickSpeed0", this, &GameUI::OnClickSpeed0);
    fields.Operation("OnClickSpeed1", this, &GameUI::OnClickSpeed1);
    fields.Operation("OnClickSpeed2", this, &GameUI::OnClickSpeed2);
    fields.Operation("OnClickSpeed3", this, &GameUI::OnClickSpeed3);
    fields.Operation("TogglePause", this, &GameUI::TogglePause);
}

void GameUI::OnClickSpeed0() {
    // Leaves prev_mult alone, so that TogglePause can return to the speed chosen before.
    TheGame::Get()->SetGameSpeedMultiplier(0);
}

void GameUI::TogglePause() {
    TheGame& game = *TheGame::Get();
    // Pausing does not touch prev_mult, which ChooseSpeed sets, so resuming goes back to the last
    // chosen speed.
    game.SetGameSpeedMultiplier(game.GetSpeedMultiplier() > kSlowestSpeed ? 0 : prev_mult);
}

void GameUI::SetSpeedButtonImage() {
    const int speed = TruncateToInt(TheGame::Get()->GetSpeedMultiplier());
    // Speeds 0 to 2 match their marker's index, but speed 4 belongs to marker 3. A speed with no
    // marker leaves the markers as they are.
    const int index = speed == kFastestSpeed ? kFastestButton : speed;
    if (index < 0 || index >= std::ssize(speedButtonsActiveBG)) return;
    for (SceneObject* marker : speedButtonsActiveBG) marker->SetActive(marker == speedButtonsActiveBG[index]);
}

void GameUI::UpdateTowerPattern() {
    const int today = SaveData::Get()->day;
    if (today > kFinalBattleDay) return tower_pattern->SetActive(false);
    if (today >= kFirstAttackDay && today < kFinalBattleDay) {
        // The whole-number division takes one wave off every second day: day 14 gives 18, days 15
        // and 16 give 17, and day 48 gives 1.
        const int waves = kAttacks - (today - kFirstAttackDay + 1) / kDaysBetweenAttacks;
        text->SetText(Localize("Still to come:", "剩余进攻次数："));
        time_name->SetText(Localize(waves == 1 ? "wave" : "waves", "次"));
        count_down->SetNumber(waves);
        return;
    }
    // Only the days before the first attack and the final day itself get this far.
    const bool final_battle = today == kFinalBattleDay;
    text->SetText(final_battle ? Localize("The final battle!", "大决战！")
                               : Localize("Attack in", "进攻倒计时："));
    time_name->SetText(Localize(kFirstAttackDay - today == 1 ? "day" : "days", "日"));
    time_name->Object().SetActive(!final_battle);
    if (today < kFirstAttackDay) count_down->SetNumber(kFirstAttackDay - today);
    if (final_battle) count_down->Object().SetActive(false);
}

void GameUI::InitEnvironment() {
    // A loaded game scatters its felled trees too, and they stay registered until the frame ends.
    begin_wood_sum = 0;
    for (const Gatherable* node : Gatherable::GetAll()) {
        // CountTrees does not leave out trees that are on their way out, so it may briefly exceed
        // this sum; Share then holds the forest at 100.
        if (IsTree(node) && node->IsAlive() && !node->Object().IsBeingDestroyed()) ++begin_wood_sum;
    }
    SaveData& save = *SaveData::Get();
    save.SetCustomInt(CustomDatas::ENVIRONMENT_INIT_WOOD_SUM, begin_wood_sum);
    save.SetCustomInt(CustomDatas::ENVIRONMENT_INIT_WATER_SUM, kAmpleWater);
    // Brings the meter in line with the new references at once, without waiting for the routine.
    SetEnvironment();
}

void GameUI::SetEnvironment() {
    SaveData& save = *SaveData::Get();
    const Inventory* stock = Inventory::GetGlobal();
    const int water = stock ? stock->SData().GetQuantity(kWater) : 0;
    // With 60 of 100 trees and 600 water against 1500, the shares are 60 and 40, and the value is
    // 15 + 30 = 45.
    const float value =
        kForestWeight * Share(CountTrees(), save.GetCustomInt(CustomDatas::ENVIRONMENT_INIT_WOOD_SUM)) +
        kWaterWeight * Share(water, save.GetCustomInt(CustomDatas::ENVIRONMENT_INIT_WATER_SUM));

    save.SetCustomInt(CustomDatas::ENVIRONMENT_VALUE, RoundToInt(value));
    if (ConstructionData* well = ConstructionData::Get(kWell))
        well->build_limit = TruncateToInt(value / kPointsPerWell);

    value_text->SetText(fmt::format("{} / {}", RoundToInt(value), RoundToInt(kFullMeter)));
    progress->value = value;
    progress->value_max = kFullMeter;
    SetProgressFill(value, CustomDatas::ENVIRONMENT_DISASTER_THRESHOLD, kFullMeter);
}

void GameUI::SetProgressFill(float value, float lowThreshold, float valueMax) {
    // The upper band is as wide as the lower one. With a threshold of 20 out of 100, values below
    // 20 are low, those from 20 up to but not including 80 are medium, and the rest are high. The
    // low test comes first and wins if the bands overlap.
    const bool middling = value < valueMax - lowThreshold;
    progress->fill->SetSprite(value < lowThreshold ? low_sprite : middling ? MediumSprite : high_sprite);
}

void GameUI::OnStart() {
    is_tower_pattern = PatternManager::Current() == GamePattern::TowerDefensePattern;
    tower_pattern->SetActive(is_tower_pattern);

    TheGame* game = TheGame::Get();
    // OnUpdate and its helpers use the game directly, so updating stays off without one.
    SetUpdating(game != nullptr);
    if (!game) return;
    game->onSpeedChange.Connect(this, &GameUI::SetSpeedButtonImage);
    // Marks the speed already in force; the connection above serves later changes.
    SetSpeedButtonImage();
    // The interface may start ahead of the land, which has no trees until then.
    game->onStart.Connect(this, &GameUI::InitEnvironment);
    StartRoutine(FollowEnvironment());
}

// A routine, since the story goes on reading the meter while the avatar's view has the HUD switched off.
Routine GameUI::FollowEnvironment() {
    for (;;) {
        // Hands control back on each pass, without which the loop would never let OnStart return.
        // The first reading therefore comes after OnStart's frame.
        co_await Wait::NextFrame();
        SetEnvironment();
    }
}

void GameUI::OnUpdate() {
    ShowClock();
    if (is_tower_pattern) UpdateTowerPattern();
    ReadSpeedKeys();
}

void GameUI::ChooseSpeed(float mult) {
    // Remembered here for TogglePause, so it must hold a running speed and never the 0 of a pause.
    prev_mult = mult;
    TheGame::Get()->SetGameSpeedMultiplier(mult);
}

void GameUI::ShowClock() {
    const SaveData& save = *SaveData::Get();
    // Rounded down, so a minute shows only once it has begun: 7.125 hours is 427.5 minutes and
    // reads 7:07.
    const int minutes = FloorToInt(save.day_time * kMinutesPerHour);
    day->SetText(fmt::format(fmt::runtime(Localize("Day <b>{}</b>", "第<b>{}</b>天")), save.day));
    time->SetText(fmt::format("{}:{:02}", minutes / kMinutesPerHour, minutes % kMinutesPerHour));

    const float speed = TheGame::Get()->GetSpeedMultiplier();
    multiplier->SetText(fmt::format("X{}", RoundToInt(speed)));
    paused->Object().SetActive(speed < kSlowestSpeed);
}

void GameUI::ReadSpeedKeys() {
    const TheControls* controls = TheControls::Get();
    if (!controls) return;
    if (controls->IsPressSpace()) TogglePause();
    if (controls->IsPressNumber(1)) OnClickSpeed1();
    if (controls->IsPressNumber(2)) OnClickSpeed2();
    if (controls->IsPressNumber(3)) OnClickSpeed3();
}

int GameUI::CountTrees() {
    const Registry<Gatherable>& nodes = Gatherable::GetAll();
    // SetEnvironment asks every frame, so the registry is walked again only when its revision has
    // changed; otherwise the last count stands.
    if (trees_revision != nodes.Revision()) {
        trees_revision = nodes.Revision();
        trees = static_cast<int>(std::ranges::count_if(nodes, IsTree));
    }
    return trees;
}

}  // namespace Marrowvale
