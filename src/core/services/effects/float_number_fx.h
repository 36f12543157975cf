#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Text;

/// A number that hangs in the world for a moment, facing the camera.
class FloatNumberFX final : public Component {
public:
    /// Shows one near `pos`. Null when the game's assets have no template for it.
    static FloatNumberFX* Create(std::string_view value, Vector3 pos);
    static FloatNumberFX* Create(int value, Vector3 pos);
    static FloatNumberFX* Create(int value, Vector3 pos, Color color);
    static Vector3 RandomPos(Vector3 pos);

    void Describe(Fields& fields) override;

    Ref<Text> number;
    float duration = 2;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Marrowvale
