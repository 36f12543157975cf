/*
 * Puts up a loading screen and brings a scene in behind it. Open makes the screen and gives it the
 * scene's name, OnStart begins the load, and the Load routine advances it frame by frame while the
 * bar follows. When the bar is full and the least time is over, the confirm button appears, and
 * its click enters the scene.
 */
#include "interface/front/loading.h"

#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/ui/warning_banner.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

constexpr int kWhole = 100;  // percent

}  // namespace

bool Loading::Open(const std::string& scene, std::string_view note) {
    // Tested before anything is made, so a refusal leaves no screen behind.
    if (!SceneNav::CheckSceneExists(scene)) {
        WarningBanner::Announce(Localize("That place could not be loaded.", "无法载入该场景。"));
        return false;
    }
    Loading& loading = *Scene::Instantiate(Template::Get("Loading")).GetComponent<Loading>();
    // OnStart passes this name to the scene load, so it must be set before that runs.
    loading.sceneName = scene;
    loading.note->SetText(note);
    loading.note->Object().SetActive(!note.empty());
    return true;
}

void Loading::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("BG", BG);
    fields("backgrounds", backgrounds);
    fields("refreshTime", refreshTime);
    fields.Required("m_pProgress", m_pProgress);
    fields.Required("m_confirmButton", m_confirmButton);
    fields.Required("title", title);
    fields.Required("note", note);
    fields("time", time);
}

void Loading::OnCreate() {
    // `async` is empty until OnStart. The button stays hidden until Load is done, so a click finds
    // it filled.
    m_confirmButton->onClick.Connect(this, [this] { async->Activate(); });
    m_confirmButton->Object().SetActive(false);
    title->SetActive(true);
}

void Loading::OnStart() {
    // The bar moves by the frame, so spare the frames a menu that nobody sees. A game still needs its camera.
    if (Camera* camera = Camera::Main(); camera && !TheGame::Get()) camera->SetEnabled(false);
    async.emplace(sceneName);
    StartRoutine(Load());
}

void Loading::OnUpdate() {
    counter += Time::Delta();
    // Leaving early on an empty list also keeps the remainder below from dividing by zero.
    if (counter <= refreshTime || backgrounds.empty()) return;
    counter = 0;
    // The picture set in `BG` stays for the first turn. With 3 backgrounds the index then goes 1,
    // 2, 0.
    index = (index + 1) % backgrounds.size();
    BG->SetSprite(backgrounds[index]);
}

// The bar climbs a percent a frame behind the real progress.
Routine Loading::Load() {
    const double earliest_end = Time::Now() + time;
    // Both conditions must be met to leave. Even an instant load takes 100 frames, as `shown`
    // gains at most 1 in each.
    for (int shown = 0; shown < kWhole || !Time::HasReached(earliest_end);) {
        async->Advance();
        // The cast cuts the fraction off: at a progress of 0.505 the bar waits at 50.
        if (shown < static_cast<int>(async->Progress() * kWhole)) ++shown;
        m_pProgress->fill_amount = static_cast<float>(shown) / kWhole;
        co_await Wait::NextFrame();
    }
    title->SetActive(false);
    m_confirmButton->Object().SetActive(true);
}

}  // namespace Marrowvale
