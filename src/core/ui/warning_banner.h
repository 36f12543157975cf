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
    /// For words that the change of scene under way would sweep away: the banner of the next scene to start
    /// says them, for longer than usual.
    static void AnnounceInNextScene(std::string words);

    void Describe(Fields& fields) override;

    Ref<Text> text;
    AudioClip* sound = nullptr;
    float duration = 4;  // seconds

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Say(std::string_view words, float seconds);

    double hide_at = 0;
};

}  // namespace Marrowvale
