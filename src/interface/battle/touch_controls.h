#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class Widget;
struct Touch;

/// Steers the avatar with several fingers at once: one on the stick, one on the attack pad, and one anywhere
/// else to look round. It shows only while the player uses the touch screen.
class TouchControls final : public Component {
public:
    void Describe(Fields& fields) override;

    void ToggleAim() { aiming = !aiming; }

    Ref<Widget> stick;
    Ref<Widget> knob;
    Ref<Widget> attack;
    Ref<SceneObject> aim_button;
    Ref<SceneObject> aim_highlight;
    std::vector<Ref<SceneObject>> for_fingers;
    std::vector<Ref<SceneObject>> for_keys;  // shown in their place

private:
    enum class Role { Steer, Attack, Look, None };

    struct Finger {
        std::int64_t id;
        Role role;
    };

    void OnUpdate() override;
    void OnDisable() override { fingers.clear(); }

    Role RoleOf(const Touch& touch, bool first);
    Role Assign(const Touch& touch, bool first) const;

    std::vector<Finger> fingers;
    bool aiming = false;
};

}  // namespace Marrowvale
