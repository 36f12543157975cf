/*
 * Puts its object on the terrain once, when created, and `sink` lower; without a terrain it stays
 * where it was.
 */
#include "army/battle/grounded.h"

#include "platform/resource/fields.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {

void Grounded::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sink", sink);
}

void Grounded::OnCreate() {
    if (const Terrain* land = Terrain::Get())
        Object().SetPosition(land->OnGround(Position()) + Vector3::Down() * sink);
}

}  // namespace Marrowvale
