#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Creature;
class Mount;

/// Lets a creature ride. A disabled rider stays on foot.
class Rider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the saddle at once. False when the mount is dead or taken, or he is dead or rides already.
    bool MountUp(Mount& value);
    /// Steps down beside the mount.
    void Dismount();
    bool IsRiding() const;
    Mount* GetMount() const { return mount; }

    bool start_mounted = false;   // on `stored_mount`, when he is first enabled
    Ref<Mount> stored_mount;      // his own, or the last that he rode
    bool parent_to_mount = true;  // his object is a child of the mount's while he rides
    std::string spine_bone;
    std::string chest_bone;
    std::string left_hand;
    std::string right_hand;
    Signal<> onMounted;
    Signal<> onDismounted;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void TakeSeat();
    void FallOff();

    Creature* creature = nullptr;
    Ref<Mount> mount;
    bool unseated = false;  // his mount has reared, and he is not yet back in his place
};

}  // namespace Marrowvale
