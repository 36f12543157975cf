/*
 * Plays a film onto an image, with an optional soundtrack, following the scene's clock. Play only
 * marks the player as playing; the next late update opens the file, and later ones advance it
 * until it ends. Every ending goes through Stop, which also lets the player start afresh.
 */
#include "platform/video/video_player.h"

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "platform/resource/resources.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/video/video_reader.h"

namespace Marrowvale {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("file", file);
    fields("screen", screen);
    fields("soundtrack", soundtrack);
    fields("play_on_start", play_on_start);
    fields("onStarted", onStarted);
    fields("onEnded", onEnded);
    fields.Operation("Play", this, &VideoPlayer::Play);
    fields.Operation("Stop", this, &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
    Stop();
    // On a disabled player this amounts to a stop.
    playing = IsActiveAndEnabled();
}

void VideoPlayer::Stop() {
    playing = false;
    if (!reader) return;
    // The screen was given the reader's own picture, so it has to let go before the reader is
    // destroyed.
    if (screen) screen->SetBitmap(nullptr);
    if (soundtrack) soundtrack->Stop();
    reader.reset();
}

double VideoPlayer::Position() const {
    return reader ? Time::Now() - start_time : 0;
}

void VideoPlayer::OnEnable() {
    if (play_on_start) Play();
}

void VideoPlayer::OnLateUpdate() {
    if (!playing) return;
    if (reader) {
        Advance();
    } else {
        Begin();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Begin() {
    const std::string path = file.starts_with('/') ? file : Resources::BakedFolder() + "/" + file;
    reader = VideoReader::Open(path);
    if (!reader) {
        Log::Warning("Cannot play " + path);
        // A file that can't be opened still emits onEnded, without onStarted, so whoever waits for
        // the end isn't stuck.
        Finish();
        return;
    }
    start_time = Time::Now();
    Advance();
    // The first advance may already have reached the end and stopped everything.
    if (!playing) return;
    if (soundtrack) soundtrack->Play();
    onStarted.Emit();
}

void VideoPlayer::Advance() {
    const VideoReader::Step step = reader->AdvanceTo(Time::Now() - start_time);
    if (step == VideoReader::Step::Ended) {
        Finish();
    } else if (step == VideoReader::Step::NewPicture && screen) {
        screen->SetBitmap(&reader->Picture());
    }
}

void VideoPlayer::Finish() {
    // Stopping first means that a listener may call Play again without having it undone.
    Stop();
    onEnded.Emit();
}

}  // namespace Marrowvale
