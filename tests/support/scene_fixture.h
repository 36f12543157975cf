#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale {

/// Starts each test from a fresh process state and an empty scene, and fails it on an unexpected error line.
class SceneFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SceneFixture();
    ~SceneFixture() override;

    /// Builds an object from a template written in place.
    SceneObject& Spawn(const std::string& yaml);
    /// Replaces the shipped definitions with these. Call it before anything reads one.
    static void Define(const std::string& yaml);

    static void Step(float seconds = kFrame);
    static void RunFor(float seconds, float frame = kFrame);

    /// Whether a line that contains `text` was logged. Asking for an error line makes it an expected one.
    bool Logged(std::string_view text);

private:
    struct Line {
        std::string text;
        bool unexpected;
    };

    TemporaryUserFolder user_folder;
    std::vector<Line> lines;
    Log::Sink previous_sink;
    int spawned = 0;
};

}  // namespace Marrowvale
