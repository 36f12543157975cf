#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/signal.h"
#include "platform/physics/rounded_box.h"
#include "platform/scene/component.h"

struct btDbvtNode;

namespace Marrowvale {

class Collider;

/// What a collider tells of those on other objects that it overlaps. Contacts are found once a frame, after
/// the updates. One that is being destroyed tells nothing more.
struct Contacts {
    Signal<Collider*> onEnter;
    /// Also for a collider that was disabled, but not for one that was destroyed.
    Signal<Collider*> onExit;
    /// The layers to notice. The fewer, the cheaper.
    LayerMask layers = LayerMask::All();
    /// For small, fast things: also meets what it flew through since the last frame, nearest first.
    bool swept = false;
};

/// A volume that the queries of `Physics` find while it is enabled. It follows its object, scale included,
/// and lies on the layer that the object had when it was enabled. Nothing is pushed or stopped by it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    /// These three answer in world space, also while the collider is disabled.
    virtual RoundedBox Shape() const = 0;
    Bounds GetBounds() const { return Shape().GetBounds(); }
    /// `point` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const { return Shape().ClosestPoint(point); }

    /// Call after changing the centre or a measure of an enabled collider.
    void Reshape();

    /// From the first call on, the collider looks for contacts: `WatchContacts().onEnter.Connect(...)`.
    Contacts& WatchContacts();
    /// Carries true when this becomes the nearest collider under the pointer, and false when that ends.
    Signal<bool>& WatchPointer();

    Vector3 center;
    bool trigger = false;  // only found by queries that ask for triggers

private:
    friend class ColliderIndex;
    friend class ContactTracker;
    struct Watch;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Watch& GetWatch();

    // The index's record of this collider.
    RoundedBox placed;
    btDbvtNode* leaf = nullptr;
    std::uint64_t order = 0;  // of enabling; breaks every tie
    Layer layer = Layer::Default;
    int stale_slot = -1;

    std::unique_ptr<Watch> watch;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    RoundedBox Shape() const override;

    Vector3 size = Vector3::One();
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    RoundedBox Shape() const override;

    float radius = 0.5f;
};

/// Upright in its object's space.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    RoundedBox Shape() const override;

    float radius = 0.5f;
    float height = 2;  // from tip to tip
};

}  // namespace Marrowvale
