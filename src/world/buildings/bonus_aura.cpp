/*
 * Gives colonists around a building a share of a need, a temporary bonus or both, frame by frame.
 * OnUpdate does the giving, while selecting the building shows or hides the ring that marks the
 * range.
 */
#include "world/buildings/bonus_aura.h"

#include "core/data/settings_data.h"
#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr float kBonusHours = 0.01f;  // renewed each frame, so it ends soon after a colonist leaves

}  // namespace

void BonusAura::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attribute", attribute);
    fields("bonus", bonus);
    fields("value", value);
    fields("range", range);
    fields.Check(range >= 0, "range", "a range of 0 or more");
}

void BonusAura::OnCreate() {
    construction = GetComponent<Construction>();
    if (auto* select = GetComponent<Selectable>()) {
        select->onSelect.Connect(this, [this] { ShowHappyBonusRange(true); });
        select->onUnselect.Connect(this, [this] { ShowHappyBonusRange(false); });
    }
}

void BonusAura::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    // A ghost and a site, paid or not, give nothing yet.
    if (game.IsPaused() || !IsStanding(construction)) return;

    const Vector3 center = Position();
    // A rate turned into this frame's share: 5 points an hour over a frame of 0.002 hours gives
    // 0.01.
    const float gain = value * game.GetFrameHours();
    for (const Colonist* colonist : Colonist::GetAll()) {
        // Squares are compared to spare a root. A colonist at exactly the range is already
        // outside.
        if (DistanceSquared(colonist->Position(), center) >= range * range || colonist->IsDead()) continue;
        if (attribute != AttributeType::None && colonist->GetAttributes())
            colonist->GetAttributes()->AddAttribute(attribute, gain);
        // Takes the whole value and not the frame's gain, because a bonus has a size and does not
        // add up over time.
        if (bonus != BonusType::None) colonist->GetCharacter()->SetTempBonusEffect(bonus, value, kBonusHours);
    }
}

void BonusAura::ShowHappyBonusRange(bool show) {
    if (attribute == AttributeType::Happiness)
        select_fx.Show(show, Object(), AssetData::Get()->attribute_happy_fx, range);
}

}  // namespace Marrowvale
