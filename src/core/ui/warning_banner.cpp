#include "core/ui/warning_banner.h"

#include <utility>

#include "core/services/the_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/reset.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

/// Words for the banner of the next scene.
std::string coming;
const ResetHook kReset([] { coming.clear(); });

/// What the banner of a new scene says, the player may first have to find in it.
constexpr float kLongerBy = 2;

}  // namespace

void WarningBanner::Announce(std::string_view words) {
    if (WarningBanner* banner = Get()) banner->Say(words, banner->duration);
}

void WarningBanner::AnnounceInNextScene(std::string words) {
    coming = std::move(words);
}

void WarningBanner::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("text", text);
    fields("sound", sound);
    fields("duration", duration);
}

void WarningBanner::OnCreate() {
    UIPanel::OnCreate();
    if (!coming.empty()) Say(std::exchange(coming, {}), duration * kLongerBy);
}

void WarningBanner::Say(std::string_view words, float seconds) {
    text->SetText(words);
    hide_at = Time::Now() + seconds;
    Hide(true);  // so that a repeated warning is seen to arrive
    Show(false);
    TheAudio::SFX("ui", sound);
}

void WarningBanner::OnUpdate() {
    UIPanel::OnUpdate();
    if (visible && Time::HasReached(hide_at)) Hide(false);
}

}  // namespace Marrowvale
