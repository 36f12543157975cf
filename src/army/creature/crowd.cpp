#include "army/creature/crowd.h"

#include <array>

#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "army/creature/weapon_manager.h"
#include "platform/base/reset.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kElbowRoom = 0.45f;  // the gap at which one begins to give way
constexpr float kCell = 2 * Crowd::kLargestRadius + kElbowRoom;
constexpr int kSide = 64;  // the grid wraps around, so it serves a field of any size
constexpr int kNone = -1;
constexpr float kSlack = 0.02f;       // an overlap that is let be, so that a crowd comes to rest
constexpr float kSidestep = 0.8f;     // of the speed that is given up to someone in the way
constexpr float kCourtesy = 0.9f;     // below 1, so that one who is hemmed in shoulders his way out
constexpr float kRidesDown = 3;       // a body this many times heavier does not swerve for a foe
constexpr float kGoldenAngle = 2.4f;  // radians
constexpr float kMostDrift = 1;       // metres: a horse at full gallop in the longest frame
constexpr float kFacesIt = 0.5f;  // the cosine of the widest angle at which a spear is set against a horse

struct Body {
    Creature* creature = nullptr;  // null once it has left
    Vector3 position;
    Vector3 wish;
    Vector3 velocity;
    float radius = 0;
    float mass = 1;
    const Team* team = nullptr;
    bool mount = false;
    bool braced =
        false;  // a man with a spear that halts horses: a horse that he faces does not shove him aside
    Vector3 forward;
    int next = kNone;  // in its cell
    Crowd::Pressure pressure;
};

std::vector<Body> bodies;
std::array<int, std::size_t{kSide} * kSide> cells;
std::int64_t refreshed_in = -1;

const ResetHook reset([] {
    bodies.clear();
    refreshed_in = -1;
});

int CellOf(float coordinate) {
    constexpr float kOffset = 1 << 16;  // makes truncation a floor
    return static_cast<int>(Clamp(coordinate / kCell, -kOffset, kOffset) + kOffset);
}

int& FirstIn(int column, int row) {
    return cells[static_cast<std::size_t>((row & (kSide - 1)) * kSide + (column & (kSide - 1)))];
}

template <class Visit>
void EachAround(Vector3 position, int rings, Visit visit) {
    const int column = CellOf(position.x);
    const int row = CellOf(position.z);
    for (int z = row - rings; z <= row + rings; ++z) {
        for (int x = column - rings; x <= column + rings; ++x) {
            for (int index = FirstIn(x, z); index != kNone;) {
                Body& body = bodies[static_cast<std::size_t>(index)];
                visit(body);
                index = body.next;
            }
        }
    }
}

/// Slows `body` if it is about to run into `other`, which lies `distance` along `toward`, and leads it past
/// on the nearer side.
void GiveWay(Body& body, const Body& other, Vector3 toward, float distance) {
    const float approach = Dot(body.wish, toward);
    if (approach <= 0 || (body.mass > other.mass * kRidesDown && body.team != other.team)) return;
    const float touching = body.radius + other.radius;
    const Vector3 right = {toward.z, 0, -toward.x};
    const float aside = Dot(body.wish, right);
    const float miss = aside * distance;  // by how much it would pass, times its speed
    if (miss * miss > touching * touching * body.wish.LengthSquared()) return;
    const float urgency = kCourtesy * Clamp01(1 - (distance - touching) / kElbowRoom);
    const float closing = Clamp(approach - Dot(other.velocity, toward), 0.0f, approach) * urgency;
    body.pressure.swerve += (right * std::copysign(kSidestep, aside) - toward) * closing;
}

/// A line of spears is a wall to the enemy's horses: they rear at it, and neither ride through it nor shove
/// it apart.
bool IsSetAgainst(const Body& man, const Body& horse, Vector3 toward) {
    return man.braced && horse.mount && man.team != horse.team && Dot(man.forward, toward) > kFacesIt;
}

bool IsBraced(const Creature& creature) {
    const Weapon* weapon = creature.weapons ? creature.weapons->Equipped() : nullptr;
    return weapon && weapon->halts_horses && !creature.mount && !creature.IsStaggered() &&
           !creature.IsAirborne();
}

void Meet(Body& first, Body& second) {
    const Vector3 between = second.position - first.position;
    const float touching = first.radius + second.radius;
    const float squared = between.LengthSquared();
    if (squared >= (touching + kElbowRoom) * (touching + kElbowRoom)) return;
    const float distance = std::sqrt(squared);
    Vector3 toward;
    if (distance > kNoDirection) {
        toward = between / distance;
    } else {
        const float angle = kGoldenAngle * static_cast<float>(&first - bodies.data());
        toward = {std::sin(angle), 0, std::cos(angle)};
    }
    if (const float overlap = touching - distance - kSlack; overlap > 0) {
        float share = second.mass / (first.mass + second.mass);
        if (IsSetAgainst(first, second, toward)) share = 0;
        if (IsSetAgainst(second, first, -toward)) share = 1;
        first.pressure.push -= toward * (overlap * share);
        second.pressure.push += toward * (overlap * (1 - share));
    }
    GiveWay(first, second, toward, distance);
    GiveWay(second, first, -toward, distance);
}

}  // namespace

void Crowd::Join(Creature& creature) {
    creature.crowd_slot = static_cast<int>(bodies.size());
    bodies.emplace_back().creature = &creature;
}

void Crowd::Leave(Creature& creature) {
    bodies[static_cast<std::size_t>(std::exchange(creature.crowd_slot, kNone))].creature = nullptr;
}

Crowd::Pressure Crowd::PressureOn(const Creature& creature) {
    Refresh();
    return creature.crowd_slot < 0 ? Pressure{}
                                   : bodies[static_cast<std::size_t>(creature.crowd_slot)].pressure;
}

const std::vector<Creature*>& Crowd::Near(Vector3 position, float range) {
    static std::vector<Creature*> found;
    Refresh();
    found.clear();
    const int rings = std::min(CeilToInt((range + kLargestRadius) / kCell), kSide / 2 - 1);
    EachAround(position, rings, [&](const Body& body) {
        const float limit = range + body.radius;
        if (body.creature && DistanceSquared(body.position, position.Flat()) <= limit * limit) {
            found.push_back(body.creature);
        }
    });
    return found;
}

const std::vector<Creature*>& Crowd::NearNow(Vector3 position, float range) {
    static std::vector<Creature*> found;
    found = Near(position, range + kMostDrift);
    std::erase_if(found, [&](const Creature* creature) {
        const float limit = range + creature->radius;
        return DistanceSquared(creature->Position().Flat(), position.Flat()) > limit * limit;
    });
    return found;
}

void Crowd::Refresh() {
    if (std::exchange(refreshed_in, Time::Frame()) == Time::Frame()) return;
    std::erase_if(bodies, [](const Body& body) { return !body.creature; });
    cells.fill(kNone);
    // Each body meets those already in the grid, so every pair meets once.
    int index = 0;
    for (Body& body : bodies) {
        Creature& creature = *body.creature;
        creature.crowd_slot = index;
        body.position = creature.Position().Flat();
        body.wish = creature.WishedVelocity();
        body.velocity = creature.velocity;
        body.radius = creature.radius;
        body.mass = creature.mass;
        body.team = creature.agent ? creature.agent->GetTeam() : nullptr;
        body.mount = creature.mount != nullptr;
        body.braced = IsBraced(creature);
        body.forward = creature.Object().Forward().Flat().Normalized();
        body.pressure = {};
        EachAround(body.position, 1, [&](Body& other) { Meet(body, other); });
        body.next = std::exchange(FirstIn(CellOf(body.position.x), CellOf(body.position.z)), index++);
    }
}

}  // namespace Marrowvale
