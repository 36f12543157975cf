#include "platform/engine.h"

#include "platform/base/reset.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale::Engine {

void Step(float seconds) {
    Time::Advance(seconds);
    Input::BeginFrame();
    Scene::Update();
    Physics::NotifyContacts();
    Scene::LateUpdate();
    Scene::EndFrame();
}

void Reset() {
    Scene::Clear();
    ResetHook::RunAll();
}

}  // namespace Marrowvale::Engine
