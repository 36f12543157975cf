#pragma once

#include "platform/math/color.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Sprite;

/// A picture in the world that always faces the camera, centred on its object and scaled with it.
class Billboard : public Component, public Registered<Billboard> {
public:
    void Describe(Fields& fields) override;

    Sprite* sprite = nullptr;
    Vector2 size = {1, 1};  // metres
    Color color;
    bool on_top = true;  // shows through whatever stands in front of it
};

}  // namespace Marrowvale
