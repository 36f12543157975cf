/*
 * Walks an object along navigation paths from stop to stop in a loop, asking for a new path once
 * the corners of the last are used up.
 */
#include "interface/front/stroller.h"

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kTurnSpeed = 360;

}  // namespace

void Stroller::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stops", stops);
    // OnUpdate indexes the stops and takes a remainder by their number, so it needs at least one.
    fields.Check(!stops.empty(), "stops", "at least one stop");
    fields("speed", speed);
}

void Stroller::OnStart() {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("move", true);
}

void Stroller::OnUpdate() {
    if (corners.empty() && NavMesh::Get()) {
        corners = NavMesh::Get()->FindPath(Position(), stops[next_stop]).corners;
        // Advances even when the path came back empty, so the next frame tries the following stop.
        next_stop = (next_stop + 1) % stops.size();
    }
    if (corners.empty()) return;

    const Vector3 corner = corners.front();
    if (Distance(Position(), corner) < kNoDirection) {
        corners.erase(corners.begin());
        return;
    }
    const Quaternion heading = Quaternion::LookRotation((corner - Position()).Flat());
    // At speed 2, a frame of 0.05 seconds moves it by up to 0.1 and turns it by up to 18 degrees.
    Object().SetPose(MoveTowards(Position(), corner, speed * Time::Delta()),
                     RotateTowards(Object().Rotation(), heading, kTurnSpeed * Time::Delta()));
}

}  // namespace Marrowvale
