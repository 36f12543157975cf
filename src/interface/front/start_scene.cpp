/*
 * Runs the intro film over the start menu, fades captions over it, sets the pointer's picture and
 * keeps one object across scenes. TheVideo hides the figures and silences the menu's audio source
 * at the start, and OnVideoEnded brings both back, whether the film ran out or was skipped. The
 * captions follow the film's position alone, so they need no signal from TheVideo. Whether the
 * intro was seen is read from the current save's custom values.
 */
#include "interface/front/start_scene.h"

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace Marrowvale {

namespace {

// Without a current save the intro counts as unseen. The start menu writes this value: 1 on
// entering a custom battle, 0 on exit.
bool IsIntroSeen() {
    return SaveData::Get() && SaveData::Get()->GetCustomInt(TheGame::kIntroSeenKey) == 1;
}

}  // namespace

void TheVideo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("VideoPlayer", video_player);
    fields.Required("VideoCanvas", VideoCanvas);
    fields.Required("MainCamera", MainCamera);
    fields("AllSoldiers", AllSoldiers);
    fields.Operation("Skip", this, &TheVideo::Skip);
}

// Shares its ending with a film that runs out, so the menu comes back the same way from both.
void TheVideo::Skip() {
    video_player->Stop();
    OnVideoEnded();
}

void TheVideo::OnEnable() {
    video_player->onStarted.Connect(this, &TheVideo::OnVideoStarted);
    video_player->onEnded.Connect(this, &TheVideo::OnVideoEnded);
}

void TheVideo::OnDisable() {
    video_player->onStarted.Disconnect(this);
    video_player->onEnded.Disconnect(this);
}

void TheVideo::OnStart() {
    // Must be set before Skip can run below, since OnVideoEnded switches this source on again.
    audioSource = MainCamera->GetComponent<AudioSource>();
    audioSource->SetEnabled(false);
    for (SceneObject* figure : AllSoldiers) figure->SetActive(false);
    if (IsIntroSeen()) Skip();
}

void TheVideo::OnUpdate() {
    if (Input::WasPressed(Key::Escape) && video_player->IsPlaying()) Skip();
}

void TheVideo::OnVideoStarted() {
    audioSource->SetEnabled(false);
    // A start signal that arrives although the intro was seen must not put the canvas back over
    // the menu.
    if (!IsIntroSeen()) Cover(true);
}

void TheVideo::OnVideoEnded() {
    for (SceneObject* figure : AllSoldiers) figure->SetActive(true);
    Cover(false);
    audioSource->SetEnabled(true);
}

void TheVideo::Cover(bool covered) {
    VideoCanvas->SetActive(covered);
    MainCamera->GetComponent<Camera>()->SetEnabled(!covered);  // what the film hides is not worth drawing
}

void IntroCaptions::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("film", film);
}

void IntroCaptions::OnCreate() {
    script = IntroScript::Read();
    text = GetComponent<Text>();
    group = GetComponent<CanvasGroup>();
}

void IntroCaptions::OnUpdate() {
    const auto [caption, strength] =
        film->IsPlaying() ? CaptionAt(film->Position()) : std::pair{nullptr, 0.f};
    // With no caption the old text stays in place, but the strength is then 0 and hides it.
    if (caption && text) text->SetText(caption->Get());
    if (group) group->SetAlpha(strength);
}

// As the film fades in its own titles, and darkens toward each cut.
std::pair<const LocalText*, float> IntroCaptions::CaptionAt(double time) const {
    // Shots lie end to end, so each one starts where the last ended. With shots of 4 and 6
    // seconds, time 5 falls in the second, which runs from 4 to 10. A time equal to an end belongs
    // to the next shot.
    double start = 0;
    for (const IntroShot& shot : script.shots) {
        const double end = start + shot.seconds;
        if (time < end) {
            if (shot.caption.en.empty()) return {nullptr, 0};
            // Zero until title_at seconds into the shot, then rising to 1 over kTitleFade. The
            // product with the fade toward the cut lets a short shot start to darken before its
            // title is fully in.
            const auto in = static_cast<float>(time - start - shot.title_at) / IntroScript::kTitleFade;
            const auto out = static_cast<float>(end - time) / IntroScript::kCutFade;
            return {&shot.caption, Clamp01(in) * Clamp01(out)};
        }
        start = end;
    }
    return {nullptr, 0};
}

void TheCursor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("cursor_texture", cursor_texture);
    fields("hot_spot", hot_spot);
}

void TheCursor::OnStart() {
    const Vector2 size = cursor_texture->Size();
    Cursor::SetPicture(
        std::make_shared<Bitmap>(cursor_texture->Rasterize(RoundToInt(size.x), RoundToInt(size.y))),
        hot_spot);
}

void ScriptDontDestroy::OnStart() {
    if (kept) return;
    kept = this;
    Object().KeepAcrossScenes();
    Log::Message("创建");
}

}  // namespace Marrowvale
