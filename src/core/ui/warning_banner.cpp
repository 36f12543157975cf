#include "core/ui/warning_banner.h"

#include "core/services/the_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace Marrowvale {

void WarningBanner::Announce(std::string_view words) {
    WarningBanner* banner = Get();
    if (!banner) return;
    banner->text->SetText(words);
    banner->hide_at = Time::Now() + banner->duration;
    banner->Hide(true);  // so that a repeated warning is seen to arrive
    banner->Show(false);
    TheAudio::SFX("ui", banner->sound);
}

void WarningBanner::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("text", text);
    fields("sound", sound);
    fields("duration", duration);
}

void WarningBanner::OnUpdate() {
    UIPanel::OnUpdate();
    if (visible && Time::HasReached(hide_at)) Hide(false);
}

}  // namespace Marrowvale
