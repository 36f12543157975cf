#pragma once

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "support/scene_fixture.h"

namespace Marrowvale {

/// A running game on a test's own definitions, in a scene "test" that can be saved and loaded.
class GameFixture : public SceneFixture {
protected:
    /// `objects` is a map of the scene's further roots. Ends after the first frame.
    static void StartGame(const std::string& definitions = "", const std::string& objects = "");
    /// Saves, loads, and runs the first frame of the loaded scene.
    static void SaveAndLoad();

    static TheGame& Game() { return *TheGame::Get(); }
    static SaveData& Saved() { return *SaveData::Get(); }
};

}  // namespace Marrowvale
