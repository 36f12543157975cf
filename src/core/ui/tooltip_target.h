#pragma once

#include "platform/base/language.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace Marrowvale {

class Canvas;
class CraftData;
class Sprite;

enum class TooltipTargetType {
    Custom = 0,      // its own texts
    Automatic = 10,  // those of its object's definition
};

/// Something that opens the tooltip once the pointer has rested on it. Under the touch rules it never does.
class TooltipSource : public Component {
public:
    void Describe(Fields& fields) override;

    virtual const std::string& GetTitle() const { return title.Get(); }
    virtual const std::string& GetDesc() const { return desc.Get(); }
    Sprite* GetIcon() const { return icon; }
    bool IsHover() const { return hover; }

    LocalText title;
    LocalText desc;
    Sprite* icon = nullptr;
    float delay = 0.5f;
    int text_size = 22;
    int width = 350;
    int height = 140;

protected:
    void SetHover(bool value);

private:
    void OnUpdate() override;
    void OnDisable() override { SetHover(false); }

    bool hover = false;
    float timer = 0;
};

/// The tooltip of an object in the world, which the pointer finds by its collider.
class TooltipTarget final : public TooltipSource {
public:
    void Describe(Fields& fields) override;

    const std::string& GetTitle() const override;
    const std::string& GetDesc() const override;

    TooltipTargetType type = TooltipTargetType::Custom;

private:
    void OnCreate() override;

    /// Null when it shows its own texts.
    const CraftData* Subject() const;
};

/// The tooltip of a widget.
class TooltipTargetUI final : public TooltipSource, public HoverListener {
public:
    Canvas* GetCanvas() const;
    /// That of the canvas.
    Widget& GetRect() const;

private:
    void OnPointerEnter(const PointerEvent&) override { SetHover(true); }
    void OnPointerExit(const PointerEvent&) override { SetHover(false); }
};

}  // namespace Marrowvale
