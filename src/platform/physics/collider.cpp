/*
 * Works out the world-space shapes of the colliders and keeps the index and the contact tracker
 * informed of them. Enabling adds a collider to the index and disabling takes it out; in between,
 * a move or a new measure only leaves a note there. The watch is made on first use, so the tracker
 * hears nothing of a collider that nobody watches.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/contact_tracker.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

// The larger of a number and its negative is its size without the sign, so a mirrored scale of -2
// counts as 2.
Vector3 UnsignedScale(const Transform& transform) {
    return Max(transform.scale, -transform.scale);
}

}  // namespace

Collider::Collider() = default;

// Defined here because the header only declares Watch, and its unique_ptr needs the full type to
// delete it.
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("center", center);
    fields("trigger", trigger);
}

void Collider::Reshape() {
    // A disabled collider is not in the index and needs no note; OnEnable adds it again.
    if (IsActiveAndEnabled()) ColliderIndex::Get().NoteMoved(*this);
}

Contacts& Collider::WatchContacts() {
    GetWatch().wants_contacts = true;
    ContactTracker::Get().Refresh(*this, IsActiveAndEnabled());
    return watch->contacts;
}

Signal<bool>& Collider::WatchPointer() {
    GetWatch().wants_pointer = true;
    ContactTracker::Get().Refresh(*this, IsActiveAndEnabled());
    return watch->pointer;
}

Collider::Watch& Collider::GetWatch() {
    if (!watch) watch = std::make_unique<Watch>();
    return *watch;
}

void Collider::OnCreate() {
    WatchMoves();
}

void Collider::OnEnable() {
    ColliderIndex::Get().Add(*this);
    if (watch) ContactTracker::Get().Refresh(*this, true);
}

void Collider::OnDisable() {
    ColliderIndex::Get().Remove(*this);
    if (watch) ContactTracker::Get().Refresh(*this, false);
}

void Collider::OnMoved() {
    // A slot of 0 or more means that a note is already waiting, so further moves cost only this
    // test.
    if (stale_slot < 0) Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
    fields.Check(size.x >= 0 && size.y >= 0 && size.z >= 0, "size", "measures of 0 or more");
}

RoundedBox BoxCollider::Shape() const {
    const Transform& world = Object().World();
    // The box is given by half its measures: a size of 2 at scale 3 gives 3.
    return {world.TransformPoint(center), world.rotation, Scale(size, UnsignedScale(world)) / 2};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields.Check(radius > 0, "radius", "a radius above 0");
}

RoundedBox SphereCollider::Shape() const {
    const Transform& world = Object().World();
    const Vector3 scale = UnsignedScale(world);
    // A sphere cannot stretch, so the largest scale wins: a radius of 0.5 at scale (1, 2, 3) gives
    // 1.5.
    return {.center = world.TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields.Check(radius > 0, "radius", "a radius above 0");
    fields.Check(height > 0, "height", "a height above 0");
}

RoundedBox CapsuleCollider::Shape() const {
    const Transform& world = Object().World();
    const Vector3 scale = UnsignedScale(world);
    const float girth = radius * std::max(scale.x, scale.z);
    // Half the height less the round cap: height 2 and radius 0.5 at scale 1 leave 0.5. A capsule
    // wider than it is tall gets 0 and becomes a sphere.
    return {world.TransformPoint(center),
            world.rotation,
            {0, std::max(height * scale.y / 2 - girth, 0.0f), 0},
            girth};
}

}  // namespace Marrowvale
