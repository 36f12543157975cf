#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class AudioClip;
class Text;

/// A line across the top of the screen that says what went wrong, and goes away by itself.
class WarningBanner final : public UIPanel, public Singleton<WarningBanner> {
public:
    /// Starts the scene's banner afresh with these words. Does nothing in a scene without one.
    static void Announce(std::string_view words);

    void Describe(Fields& fields) override;

    Ref<Text> text;
    AudioClip* sound = nullptr;
    float duration = 4;  // seconds

private:
    void OnUpdate() override;

    double hide_at = 0;
};

}  // namespace Marrowvale
