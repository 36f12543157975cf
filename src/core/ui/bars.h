#pragma once

#include "core/data/attribute_type.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AttributeData;
class Image;
class LevelData;
class Sprite;
class Text;

/// Keeps an image filled to `value` out of `value_max`.
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    float value = 0;
    float value_max = 0;
    Ref<Image> fill;

private:
    void OnUpdate() override;
};

/// A named bar for a need or a skill.
class AttributeUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both do nothing without a definition.
    void SetAttribute(AttributeType attribute, float value, float value_max);
    void SetLevel(LevelData* ldata, float value, float value_max);
    /// Colours the bar as low, middling or high for that attribute.
    void SetProgressFill(float value, const AttributeData* attr);
    void SetLow(bool low);
    /// Takes effect on its next frame, unless it is set again before that.
    void Hide();

    Ref<Text> title;
    Ref<Text> value_text;
    Ref<ProgressBar> progress;
    Sprite* high_sprite = nullptr;
    Sprite* MediumSprite = nullptr;
    Sprite* low_sprite = nullptr;
    AttributeType type = AttributeType::None;
    LevelData* level = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Show(std::string_view name, std::string_view amount, float value, float value_max);

    bool active = false;
};

}  // namespace Marrowvale
