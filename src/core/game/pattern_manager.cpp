/*
 * Turns the mode number stored in the save into factors on needs and workshop speed, and into the
 * size of the technology offer. On creation the manager reads the mode first and then scales its
 * listed attributes by it. The static queries go through Current(), so they also answer in a scene
 * without a manager.
 */
#include "core/game/pattern_manager.h"

#include "core/data/attribute_data.h"
#include "core/save/save_data.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

namespace {

constexpr float kDefenceWorkSpeed = 4;
constexpr float kDefenceNeeds = 0.45f;
constexpr float kCivilizationNeeds = 1.5f;
constexpr float kTycoonNeeds = 0.5f;
constexpr int kTycoonTechOffers = 5;

float NeedFactor(GamePattern pattern, AttributeType type) {
    switch (pattern) {
        case GamePattern::TowerDefensePattern:
            return type == AttributeType::Happiness || type == AttributeType::Hunger ? kDefenceNeeds : 1;
        case GamePattern::CivilizationAchievementPattern: return kCivilizationNeeds;
        case GamePattern::TradeTycoonPattern: return type == AttributeType::Happiness ? 1 : kTycoonNeeds;
        default: return 1;
    }
}

}  // namespace

GamePattern PatternManager::Current() {
    return Get() ? Get()->GamePattern : GamePattern::FreePattern;
}

float PatternManager::GetWorkSpeedFactor(const Template* workshop) {
    // Current() must be tested first: it gives tower defence only when a manager exists, which
    // makes the Get() after it valid.
    const bool hastened =
        Current() == GamePattern::TowerDefensePattern && std::ranges::count(Get()->factorys, workshop) > 0;
    return hastened ? kDefenceWorkSpeed : 1;
}

int PatternManager::GetRandomTechCount() {
    return Current() == GamePattern::TradeTycoonPattern ? kTycoonTechOffers
                                                        : static_cast<int>(SaveData::kTechOffers);
}

void PatternManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attributes", attributes);
    fields("factorys", factorys);
}

void PatternManager::OnCreate() {
    // LoadLast returns the current game when there is one, so a mode set while a new game was
    // begun is the one read here.
    GamePattern = static_cast<Marrowvale::GamePattern>(SaveData::LoadLast().GetCustomInt(kGamePatternKey));
    OnDifferentPattern();
}

void PatternManager::OnDifferentPattern() const {
    for (AttributeData* attribute : attributes)
        attribute->ScaleRates(NeedFactor(GamePattern, attribute->type));
}

}  // namespace Marrowvale
