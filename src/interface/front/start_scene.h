#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class AudioSource;
class Camera;
class Sprite;
class VideoPlayer;

/// Plays the intro over the start menu at launch, and hands over to the menu when it ends or is skipped.
class TheVideo final : public Component {
public:
    void Describe(Fields& fields) override;

    void Skip();

    Ref<VideoPlayer> video_player;  // "VideoPlayer" in content
    Ref<SceneObject> VideoCanvas;
    Ref<SceneObject> MainCamera;                // its audio source plays the menu's music
    std::vector<Ref<SceneObject>> AllSoldiers;  // the figures behind the menu

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnVideoStarted();
    void OnVideoEnded();
    void Cover(bool covered);

    Ref<AudioSource> audioSource;
};

/// Gives the pointer the game's own picture.
class TheCursor final : public Component {
public:
    void Describe(Fields& fields) override;

    Sprite* cursor_texture = nullptr;
    Vector2 hot_spot;  // pixels from the top left

private:
    void OnStart() override;
};

/// Keeps the first object that carries it across scenes. Later copies go with theirs.
class ScriptDontDestroy final : public Component {
private:
    void OnStart() override;

    static inline Ref<ScriptDontDestroy> kept;
};

}  // namespace Marrowvale
