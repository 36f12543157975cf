#pragma once

#include "interface/front/intro_script.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AudioSource;
class Camera;
class CanvasGroup;
class Sprite;
class Text;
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

/// Lays the intro's captions over the film in the game's language, when data/intro.yaml says. It goes on a
/// text with a `CanvasGroup`, which fades.
class IntroCaptions final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<VideoPlayer> film;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The caption that shows `time` seconds into the film, and how strongly; none at 0.
    std::pair<const LocalText*, float> CaptionAt(double time) const;

    IntroScript script;
    Ref<Text> text;
    Ref<CanvasGroup> group;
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
