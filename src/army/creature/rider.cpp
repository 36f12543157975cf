/*
 * Binds a creature to a mount and parts them again. Each side holds a reference to the other:
 * MountUp sets both and Dismount clears both. The creature's death leads to Dismount too, and
 * while he rides, the late update corrects his pose where parenting alone would not.
 */
#include "army/creature/rider.h"

#include "army/command/soldier_agent.h"
#include "army/creature/mount.h"
#include "army/creature/navigator.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void Rider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("start_mounted", start_mounted);
    fields("stored_mount", stored_mount);
    fields("parent_to_mount", parent_to_mount);
    fields("onMounted", onMounted);
    fields("onDismounted", onDismounted);
    fields.Operation("Dismount", this, &Rider::Dismount);
}

bool Rider::MountUp(Mount& value) {
    if (!IsActiveAndEnabled() || creature->IsDead() || IsRiding() || !value.IsFree()) return false;
    Creature& beast = value.GetCreature();
    if (auto* own_way = beast.GetComponent<Navigator>()) own_way->Stop();
    beast.Face({});
    mount = stored_mount = &value;
    value.rider = this;
    creature->SetCarrier(&beast);
    if (parent_to_mount) Object().SetParent(&value.Object());
    TakeSeat();
    if (beast.agent && creature->agent) beast.agent->SetTeam(creature->agent->GetTeam());
    onMounted.Emit();
    return true;
}

void Rider::Dismount() {
    if (!mount) return;
    Creature& beast = mount->GetCreature();
    mount->rider = nullptr;
    mount = nullptr;
    unseated = false;
    if (Object().Parent() == &beast.Object()) Object().SetParent(beast.Object().Parent());
    creature->SetCarrier(nullptr);
    // Left of the beast by both radii, so the two bodies touch without overlapping: 0.8 and 0.3
    // put him 1.1 from its middle.
    const Vector3 beside = beast.Position() - beast.Object().Right() * (beast.radius + creature->radius);
    creature->Teleport(beside, beast.Object().Forward());
    if (beast.agent) beast.agent->SetTeam(&Teams::Default);
    onDismounted.Emit();
}

bool Rider::IsRiding() const {
    return mount != nullptr;
}

void Rider::OnCreate() {
    creature = GetComponent<Creature>();
    creature->onDeath.Connect(this, &Rider::FallOff);
}

void Rider::OnEnable() {
    // The flag is spent on the first enabling, so switching him off and on does not put him back
    // in the saddle.
    if (std::exchange(start_mounted, false) && stored_mount) MountUp(*stored_mount);
}

void Rider::OnLateUpdate() {
    if (!mount) return;
    const bool rears = mount->IsRearing();
    // The exchange yields last frame's state, which gives one more call after the rearing ends and
    // returns him to the resting seat.
    if (std::exchange(unseated, rears) || rears || !parent_to_mount) TakeSeat();
}

void Rider::TakeSeat() {
    const Transform saddle = mount->Object().World() * mount->Seat();
    Object().SetPose(saddle.position, saddle.rotation);
}

void Rider::FallOff() {
    // Dismount clears `mount`, so it is kept here for Bolt.
    Mount* ridden = mount;
    Dismount();
    if (ridden) ridden->Bolt();
}

}  // namespace Marrowvale
