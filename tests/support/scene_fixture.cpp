/*
 * Wraps each test in an engine reset and collects what it logs. Lines arrive through the
 * redirected sink, error lines start out as unexpected, `Logged` clears that mark, and the
 * destructor fails the test for the marks that are left.
 */
#include "support/scene_fixture.h"

#include <fmt/core.h>

#include "app/registration.h"
#include "platform/engine.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"

namespace Marrowvale {

SceneFixture::SceneFixture() {
    RegisterClasses();
    Engine::Reset();
    previous_sink = Log::Redirect([this](Log::Level level, std::string_view text) {
        lines.push_back({std::string(text), level == Log::Level::Error});
    });
}

SceneFixture::~SceneFixture() {
    // The sink is still redirected here, so errors logged during the reset count too.
    Engine::Reset();
    Log::Redirect(std::move(previous_sink));
    for (const Line& line : lines) EXPECT_FALSE(line.unexpected) << "The log has an error: " << line.text;
}

SceneObject& SceneFixture::Spawn(const std::string& yaml) {
    // A new number per call keeps one template from replacing another.
    const std::string name = fmt::format("spawned{}", ++spawned);
    Resources::Provide(fmt::format("templates/{}.yaml", name), yaml);
    return Scene::Instantiate(Template::Get(name));
}

void SceneFixture::Define(const std::string& yaml) {
    Resources::HideShippedDefinitions();
    Resources::Provide(fmt::format("{}/defined.yaml", Resources::kDefinitionFolder), yaml);
}

void SceneFixture::Step(float seconds) {
    Engine::Step(seconds);
}

void SceneFixture::RunFor(float seconds, float frame) {
    // Rounds to whole frames: 0.1 seconds at 1/60 makes 6.
    for (int frames = RoundToInt(seconds / frame); frames > 0; --frames) Step(frame);
}

bool SceneFixture::Logged(std::string_view text) {
    bool found = false;
    for (Line& line : lines) {
        if (line.text.find(text) == std::string::npos) continue;
        // The loop goes on after a match, so one question excuses every line that contains the
        // text.
        line.unexpected = false;
        found = true;
    }
    return found;
}

}  // namespace Marrowvale
