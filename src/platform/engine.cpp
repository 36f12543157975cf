#include "platform/engine.h"

#include "platform/anim/animator.h"
#include "platform/base/reset.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/ui.h"

namespace Marrowvale::Engine {
namespace {

std::optional<Ray> PointerRay() {
    const Camera* camera = Camera::Main();
    if (!camera || !Input::HasPointer() || Ui::IsPointerOverWidget()) return std::nullopt;
    return camera->ScreenPointToRay(Input::Pointer());
}

}  // namespace

void Step(float seconds) {
    Time::Advance(seconds);
    Input::BeginFrame();
    Ui::Update();
    Physics::NotifyPointer(PointerRay());
    Scene::Update();
    Physics::NotifyContacts();
    Animator::AdvanceAll(Time::Delta());
    Scene::LateUpdate();
    Scene::EndFrame();
}

void Reset() {
    Scene::Clear();
    ResetHook::RunAll();
}

}  // namespace Marrowvale::Engine
