#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/scene_load.h"

namespace Marrowvale {

class Button;
class Image;
class Sprite;
class Text;

/// The loading screen. It prepares a scene while the old one goes on behind it, and lets the player say when
/// to enter.
class Loading final : public Component {
public:
    /// False, with a line in the log and a warning to the player, when there is no such scene. A note, if
    /// any, shows while the scene loads.
    static bool Open(const std::string& scene, std::string_view note = {});

    void Describe(Fields& fields) override;

    Ref<Image> BG;
    std::vector<Sprite*> backgrounds;
    float refreshTime = 1;  // seconds to a picture
    std::string sceneName;
    Ref<Image> m_pProgress;
    Ref<Button> m_confirmButton;
    Ref<SceneObject> title;
    Ref<Text> note;  // hidden unless there is one
    float time = 1;  // the fewest seconds before the button shows

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine Load();

    std::optional<SceneLoad> async;
    float counter = 0;
    std::size_t index = 0;
};

}  // namespace Marrowvale
