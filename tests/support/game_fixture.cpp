/*
 * Starts a game on definitions and a scene put together as YAML text, and can take it through a
 * save and a load.
 */
#include "support/game_fixture.h"

#include "platform/resource/resources.h"

namespace Marrowvale {

void GameFixture::StartGame(const std::string& definitions, const std::string& objects) {
    Define(definitions);
    Resources::Provide("Data_en/test_settings.yaml",
                       "{GameData: {test_game: {}}, AssetData: {test_assets: {}}}");
    std::string scene =
        "children:\n  Game: {TheData: {data: test_game, assets: test_assets}, TheGame: {}}\n  ";
    // `objects` is written from column zero, so each line break gains two spaces that keep its
    // roots level with `Game`.
    for (const char letter : objects) scene += letter == '\n' ? "\n  " : std::string(1, letter);
    Resources::Provide("scenes/test.yaml", scene);
    Scene::Load("test");
    Step();
    Step();
}

void GameFixture::SaveAndLoad() {
    ASSERT_TRUE(Game().Save());
    ASSERT_TRUE(TheGame::Load());
    Step();
    Step();
}

}  // namespace Marrowvale
