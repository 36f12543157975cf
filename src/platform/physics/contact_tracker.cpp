/*
 * Compares what each watched collider touches now with what it touched at the previous call, and
 * emits exits and enters for the difference. Refresh keeps both watcher lists in step with the
 * enabled state. NotifyContacts walks one list through Notify and FindTouching, while
 * NotifyPointer uses the other only to skip its ray when nobody listens. What was touched, and
 * where the collider last was, is kept in its Watch, which must exist before Refresh is called.
 */
#include "platform/physics/contact_tracker.h"

#include "platform/physics/physics.h"

namespace Marrowvale {
namespace {

template <class List>
bool Holds(const List& list, const Collider* collider) {
    return std::find(list.begin(), list.end(), collider) != list.end();
}

void SetListed(std::vector<Collider*>& list, Collider& collider, bool listed) {
    if (!listed) {
        std::erase(list, &collider);
    } else if (!Holds(list, &collider)) {
        list.push_back(&collider);
    }
}

}  // namespace

ContactTracker& ContactTracker::Get() {
    static ContactTracker tracker;
    return tracker;
}

void ContactTracker::Refresh(Collider& collider, bool enabled) {
    Collider::Watch& watch = *collider.watch;
    if (watch.wants_contacts) SetListed(contact_watchers, collider, enabled);
    if (watch.wants_pointer) SetListed(pointer_watchers, collider, enabled);
    // Forgetting both means that disabling emits no exits, and that a collider enabled again
    // elsewhere does not sweep across the gap. What it then touches counts as newly entered.
    if (!enabled) {
        watch.touching.clear();
        watch.last_center.reset();
    } else if (!watch.last_center) {
        watch.last_center = collider.Shape().center;
    }
}

void ContactTracker::NotifyContacts() {
    // Listeners may enable and disable colliders.
    for (Collider* collider : std::vector(contact_watchers)) {
        if (collider->IsActiveAndEnabled()) Notify(*collider);
    }
}

std::vector<Ref<Collider>> ContactTracker::FindTouching(Collider& collider) {
    Collider::Watch& watch = *collider.watch;
    const LayerMask layers = watch.contacts.layers;
    const RoundedBox shape = collider.Shape();
    std::vector<Ref<Collider>> found;
    const auto add = [&](Collider* other) {
        // Colliders of the same object do not touch each other, and one met by both the sweep and
        // the overlap is listed once.
        if (other && &other->Object() != &collider.Object() && !Holds(found, other))
            found.emplace_back(other);
    };

    // Counts on Refresh having set last_center; this centre becomes the start of the next sweep.
    const Vector3 from = *std::exchange(watch.last_center, shape.center);
    if (const Vector3 path = shape.center - from; watch.contacts.swept && path.Length() > kNoDirection) {
        // The widest sphere that fits in the shape, so the sweep claims nothing that the shape
        // would have missed.
        const float thickness = shape.radius + std::min({shape.extents.x, shape.extents.y, shape.extents.z});
        const Ray ray{from, path.Normalized()};
        for (const RayHit& hit :
             Physics::SphereCastAll(ray, thickness, path.Length(), layers, Triggers::Include)) {
            add(hit.collider);
        }
    }
    // Still needed after a sweep, since casts pass over whatever they start inside.
    for (Collider* other : Physics::Overlap(shape, layers, Triggers::Include)) add(other);
    return found;
}

void ContactTracker::Notify(Collider& collider) {
    Collider::Watch& watch = *collider.watch;
    const std::vector<Ref<Collider>> now = FindTouching(collider);
    // Stored before any signal goes out, so that a listener that disables the collider has its
    // clearing of touching last.
    const std::vector<Ref<Collider>> before = std::exchange(watch.touching, now);

    // A projectile that ends itself on its first hit must not strike a second time.
    const auto listens = [&] {
        return collider.IsActiveAndEnabled() && !collider.Object().IsBeingDestroyed();
    };
    for (Collider* other : before) {
        if (other && !Holds(now, other) && listens()) watch.contacts.onExit.Emit(other);
    }
    for (Collider* other : now) {
        if (other && !Holds(before, other) && listens()) watch.contacts.onEnter.Emit(other);
    }
}

// Goes through the hits from the nearest on, and ends at the first solid collider or at the
// terrain, whose hits have no collider.
Collider* ContactTracker::WatcherUnder(const Ray& pointer) {
    for (const RayHit& hit :
         Physics::RaycastAll(pointer, kInfinity, LayerMask::DefaultRays(), Triggers::Include)) {
        if (hit.collider && hit.collider->watch && hit.collider->watch->wants_pointer) return hit.collider;
        if (!hit.collider || !hit.collider->trigger) break;  // an unseen volume hides nothing
    }
    return nullptr;
}

void ContactTracker::NotifyPointer(const std::optional<Ray>& pointer) {
    Collider* under = pointer && !pointer_watchers.empty() ? WatcherUnder(*pointer) : nullptr;
    // Updated before the signals, and only a change emits: false to the old collider, then true to
    // the new one.
    Collider* left = std::exchange(hovered, under);
    if (under == left) return;
    if (left) left->watch->pointer.Emit(false);
    if (under) under->watch->pointer.Emit(true);
}

}  // namespace Marrowvale
