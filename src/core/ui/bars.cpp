/*
 * Shows amounts as filled bars, with a name and a figure for an attribute or a level.
 * `AttributeUI` passes value and maximum to its `ProgressBar`, which works out the fill in its own
 * update. The sprite that colours the bar is chosen by separate calls, so setting new values
 * leaves the colour as it was.
 */
#include "core/ui/bars.h"

#include <fmt/core.h>

#include "core/data/attribute_data.h"
#include "core/data/level_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

// Keeps the division away from zero: a bar that still has 0 of 0 comes out empty.
constexpr float kSmallestMaximum = 0.01f;

}  // namespace

void ProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("value", value);
    fields("value_max", value_max);
    fields.Required("fill", fill);
}

void ProgressBar::OnUpdate() {
    // 30 of 120 fills a quarter, and 150 of 120 is held at full.
    fill->fill_amount = Clamp(value / std::max(value_max, kSmallestMaximum), 0.f, 1.f);
}

void AttributeUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("title", title);
    fields("value_text", value_text);
    fields.Required("progress", progress);
    fields("high_sprite", high_sprite);
    fields("MediumSprite", MediumSprite);
    fields("low_sprite", low_sprite);
    fields("type", type);
}

void AttributeUI::SetAttribute(AttributeType attribute, float value, float value_max) {
    const AttributeData* data = AttributeData::Get(attribute);
    if (!data) return;
    type = attribute;
    level = nullptr;
    Show(data->GetTitle(), fmt::format("{} / {}", RoundToInt(value), value_max), value, value_max);
}

void AttributeUI::SetLevel(LevelData* ldata, float value, float value_max) {
    if (!ldata) return;
    type = AttributeType::None;
    level = ldata;
    Show(level->GetTitle(), fmt::format("{}", value), value, value_max);
}

void AttributeUI::SetProgressFill(float value, const AttributeData* attr) {
    // With a maximum of 100 and a threshold of 30, values below 30 are low, those from 30 to just
    // under 70 middling, and the rest high. A threshold of half the maximum or more leaves no
    // middle band, as low is tested first.
    const bool middling = value < attr->max_value - attr->low_threshold;
    progress->fill->SetSprite(value < attr->low_threshold ? low_sprite
                              : middling                  ? MediumSprite
                                                          : high_sprite);
}

void AttributeUI::SetLow(bool low) {
    progress->fill->SetSprite(low ? low_sprite : high_sprite);
}

void AttributeUI::Hide() {
    type = AttributeType::None;
    level = nullptr;
    active = false;
}

void AttributeUI::OnCreate() {
    if (!MediumSprite) MediumSprite = high_sprite;
}

void AttributeUI::OnUpdate() {
    // `active` starts out false, so a bar that nobody has set switches itself off at its first
    // update.
    if (!active) Object().SetActive(false);
}

void AttributeUI::Show(std::string_view name, std::string_view amount, float value, float value_max) {
    if (title) title->SetText(name);
    if (value_text) value_text->SetText(amount);
    progress->value = value;
    progress->value_max = value_max;
    active = true;
    Object().SetActive(true);
}

}  // namespace Marrowvale
