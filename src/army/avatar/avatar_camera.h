#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Camera;
class Creature;
class SoldierAgent;

/// Looks over the avatar's shoulder: closer while he aims, from further back in the saddle, and never from
/// within a wall or the ground. Once he has fallen it rises and follows the thick of the battle.
class AvatarCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In degrees; positive turns right and looks up.
    void Turn(Vector2 by);
    /// Jumps behind him.
    void Recenter();
    /// Along the ground.
    Quaternion Heading() const { return Quaternion::Yaw(yaw); }
    /// Through the middle of the screen, from abreast of him: nothing behind his back is in it.
    Ray Sight() const;

    Ref<Creature> avatar;
    bool aiming = false;

private:
    struct Framing {
        float height;    // of the point that it turns about
        float shoulder;  // how far that lies to the right
        float distance;
        float field_of_view;
    };

    void OnCreate() override;
    void OnStart() override { Recenter(); }
    void OnLateUpdate() override;

    bool IsSpectating() const;
    Framing WantedFraming() const;
    Vector3 Subject();
    void Place(float seconds);

    Ref<Camera> lens;
    Ref<SoldierAgent> watched;
    Framing framing{};
    Vector3 focus;
    Vector3 focus_velocity;
    float yaw = 0;
    float pitch = 0;
    float boom = 0;  // the distance that walls leave it
    float dead_time = 0;
};

}  // namespace Marrowvale
