#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace Marrowvale {

/// The part of a collider that exists only once someone listens to it.
struct Collider::Watch {
    Contacts contacts;
    Signal<bool> pointer;
    bool wants_contacts = false;
    bool wants_pointer = false;
    std::vector<Ref<Collider>> touching;
    std::optional<Vector3> last_center;
};

/// Tells the colliders that are being watched what has entered and left them. For platform/physics alone.
class ContactTracker {
public:
    static ContactTracker& Get();

    /// Lists the collider for what it watches, or drops it when it is not enabled.
    void Refresh(Collider& collider, bool enabled);

    void NotifyContacts();
    void NotifyPointer(const std::optional<Ray>& pointer);

private:
    static std::vector<Ref<Collider>> FindTouching(Collider& collider);
    static void Notify(Collider& collider);
    static Collider* WatcherUnder(const Ray& pointer);

    std::vector<Collider*> contact_watchers;
    std::vector<Collider*> pointer_watchers;
    Ref<Collider> hovered;
};

}  // namespace Marrowvale
