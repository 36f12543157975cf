/*
 * Lays a division out in ranks, sends each man to his slot, and keeps the layout current while
 * targets and neighbours move. Changes of men, destination, direction, space or type go through
 * UpdateDestination: Lay fills the slots in the order of AgentsSet, TakeNearestPlaces may reorder
 * the men, and AgentsSetDestination passes the slots to the navigators. Slots are kept without the
 * standoff, the shift that sets divisions sharing a spot behind one another; it is added on the
 * way out. FormationAI walks the shared list at an interval to follow targets and refresh
 * standoffs.
 */
#include "army/command/formation.h"

#include <numeric>
#include <span>

#include "army/command/soldier_agent.h"
#include "army/creature/brain.h"
#include "army/creature/navigator.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr float kSharedSpot = 5;      // destinations this near count as one
constexpr float kDivisionGap = 2.5f;  // between two that draw up on it
constexpr float kTargetStirs = 0.01f;
constexpr float kSameRow = 0.01f;
constexpr float kWorthSwapping = 0.9f;  // of the way that the places as they are would cost

float AsFloat(int value) {
    return static_cast<float>(value);
}

}  // namespace

bool Formation::Differ(Vector3 a, Vector3 b) {
    // The limit is a square: points less than 0.00001 apart count as the same, so that rounding
    // does not cause a new layout.
    return DistanceSquared(a, b) >= 1e-10f;
}

Formation::Formation(Division* division, FormationType type, Vector3 destination, Vector3 direction,
                     float space)
    : division(division), destination(destination), direction(direction), space(space), formationType(type) {
    // Listed by address until the destructor takes it off, which is how FormationAI finds it.
    Formations.push_back(this);
}

Formation::~Formation() {
    std::erase(Formations, this);
}

void Formation::AddAgent(SoldierAgent* agent) {
    if (std::ranges::find(AgentsSet, agent, &Member::agent) != AgentsSet.end()) return;
    // His own position serves as his slot until a layout gives him a place.
    AgentsSet.push_back({agent, agent->Position()});
    UpdateDestination();
}

void Formation::RemoveAgent(SoldierAgent* agent) {
    if (std::erase_if(AgentsSet, [&](const Member& member) { return member.agent == agent; }))
        UpdateDestination();
}

void Formation::SetDestination(Vector3 value) {
    if (!Differ(destination, value)) return;
    destination = value;
    UpdateDestination();
}

void Formation::SetDirection(Vector3 value) {
    if (!Differ(direction, value)) return;
    direction = value.Normalized();
    UpdateDestination();
}

void Formation::SetSpace(float value) {
    // Clamped before the comparison, so that asking again for a space past the limit changes
    // nothing.
    value = Clamp(value, BaseSpace, kMaxSpace);
    if (std::exchange(space, value) != value) UpdateDestination();
}

void Formation::SetType(FormationType value) {
    if (std::exchange(formationType, value) != value) UpdateDestination();
}

void Formation::SetTarget(SceneObject* value) {
    if (target == value) return;
    target = value;
    TargetSoldier = value ? value->GetComponent<SoldierAgent>() : nullptr;
    // Dropping the target leaves the men with their last destination.
    if (!value) return;
    TargetLastPosition = value->Position();
    SetDestination(TargetLastPosition);
}

void Formation::UpdateDestination() {
    if (!IsFormed()) return;
    CalculateAgentsPositions();
    AgentsSetDestination();
}

void Formation::CalculateAgentsPositions() {
    if (AgentsCount() < minFormNum) return;
    Lay();
    // The swap leaves each slot at its index but puts other men there. The second pass is needed
    // for the middle men, who are picked by index.
    if (TakeNearestPlaces()) Lay();
}

void Formation::Lay() {
    Rows = 0;
    middleAgents = {};
    switch (formationType) {
        case FormationType::Line: return CalculateLine();
        case FormationType::Square: return CalculateSquare();
        case FormationType::Wedge: return CalculateWedge();
        case FormationType::Circle: return CalculateCircularFormation();
        case FormationType::None: return;
    }
}

// Gives the rank as x and the file as y. It has to measure on the same axes that the layout of the
// type uses, or rows would not be recognised. In a circle, an offset of 3 in x and 4 in z has rank
// 5, its radius, and the angle as its file.
Vector2 Formation::RankAndFile(Vector3 point) const {
    const Vector3 offset = (point - destination).Flat();
    switch (formationType) {
        case FormationType::Wedge: return {offset.z, offset.x};
        case FormationType::Circle: return {offset.Length(), std::atan2(offset.z, offset.x)};
        default: return {Dot(offset, direction), Dot(offset, Cross(direction, Vector3::Up()))};
    }
}

bool Formation::TakeNearestPlaces() {
    // The places come row by row, each row on a rank of its own: the rearmost row of a square, the tip of a
    // wedge, the innermost ring. The men fill them in the same order, the rearmost first, and each row from
    // one end, so that nobody crosses the path of another to reach his place.
    const auto rank = [&](Vector3 point) { return RankAndFile(point).x; };
    const auto file = [&](Vector3 point) { return RankAndFile(point).y; };
    std::vector<Member> men = AgentsSet;
    std::ranges::stable_sort(men, {}, [&](const Member& man) { return rank(man.agent->Position()); });
    std::vector<Member> placed;
    for (std::size_t first = 0; first < AgentsSet.size();) {
        std::size_t end = first + 1;
        // A row is a run of neighbouring slots with the rank of its first, give or take a
        // hundredth for rounding.
        while (end < AgentsSet.size() &&
               std::abs(rank(AgentsSet[end].slot) - rank(AgentsSet[first].slot)) < kSameRow)
            ++end;
        std::vector<Vector3> places;
        for (std::size_t i = first; i < end; ++i) places.push_back(AgentsSet[i].slot);
        const auto row = std::span(men).subspan(first, end - first);
        std::ranges::stable_sort(row, {}, [&](const Member& man) { return file(man.agent->Position()); });
        // Lists the row's places from one end to the other: files 2, 0, 4 give the order 1, 0, 2,
        // so the first man of the row takes place 1. `filled` keeps the places themselves in their
        // old sequence, because Lay hands out slots by index.
        std::vector<std::size_t> order(places.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, {}, [&](std::size_t place) { return file(places[place]); });
        std::vector<Member> filled(places.size());
        for (std::size_t i = 0; i < order.size(); ++i) filled[order[i]] = {row[i].agent, places[order[i]]};
        placed.insert(placed.end(), filled.begin(), filled.end());
        first = end;
    }
    const auto cost = [](const std::vector<Member>& members) {
        float sum = 0;
        for (const auto& [agent, slot] : members)
            sum += DistanceSquared(agent->Position().Flat(), slot.Flat());
        return sum;
    };
    // The new order has to save more than a tenth: against a cost of 100, one of 90 is refused and
    // 89 taken. Small gains would otherwise have men trading places again and again. When all
    // stand on their slots both costs are 0 and nothing changes.
    if (cost(placed) >= cost(AgentsSet) * kWorthSwapping) return false;
    AgentsSet = std::move(placed);
    return true;
}

void Formation::AgentsSetDestination() {
    standoff = FindStandoff();
    for (const auto& [agent, slot] : AgentsSet) {
        if (agent->brain && agent->brain->navigator) agent->brain->navigator->SetDestination(slot + standoff);
    }
}

Vector3 Formation::GetDestination(const SoldierAgent* agent) const {
    const auto member = std::ranges::find(AgentsSet, agent, &Member::agent);
    return member == AgentsSet.end() ? destination : member->slot;
}

Vector3 Formation::Position() {
    // A missing middle man is replaced by the last known position, so the result stays defined
    // when the formation has none.
    const auto place = [&](const SoldierAgent* agent) { return agent ? agent->Position() : lastPosition; };
    lastPosition = (place(middleAgents[0]) + place(middleAgents[1])) / 2;
    return lastPosition;
}

void Formation::RefreshStandoff() {
    if (!DrawsUp() || !Differ(standoff, FindStandoff())) return;
    // Men without a layout have no slots to be sent to, but the shift is still recorded, since
    // divisions further down the list reckon with it.
    if (IsFormed())
        AgentsSetDestination();
    else
        standoff = FindStandoff();
}

void Formation::CalculateLine() {
    const int count = AgentsCount();
    const Vector3 step = Cross(direction, Vector3::Up()) * space;
    // Four men at space 2 stand at -4, -2, 0 and 2 along the line. The middle men are then those
    // at 0 and -2, whose average, -1, is the true middle.
    int column = -(count / 2);
    for (Member& member : AgentsSet) member.slot = destination + step * AsFloat(column++);
    Rows = 1;
    SetMiddle(count / 2, (count - 1) / 2);
}

void Formation::CalculateSquare() {
    // The side is rounded up so that everyone fits: five men get a side of 3 and fill a rear row
    // of three and two places of the next.
    const int side = CeilToInt(std::sqrt(AgentsCount()));
    const int half = side / 2;
    const Vector3 across = Cross(direction, Vector3::Up());
    int index = 0;
    for (Member& member : AgentsSet) {
        const int column = index % side;
        const int row = index++ / side;
        member.slot =
            destination + (across * AsFloat(column - half) + direction * AsFloat(row - half)) * space;
    }
    Rows = side;
    // With an odd side both indexes name the centre, 4 for a side of 3. With an even side they
    // name two men on a diagonal about it, 5 and 10 for a side of 4.
    SetMiddle((side - 1) / 2 * (side + 1), half * (side + 1));
}

void Formation::CalculateWedge() {
    int row = 0;
    int place = 0;
    for (Member& member : AgentsSet) {
        // Row 0 holds one man and each further row one more, so six men fill rows of 1, 2 and 3.
        // The last of these has its men at -1, 0 and 1 times the space.
        if (place > row) {
            ++row;
            place = 0;
        }
        member.slot = destination + Vector3{AsFloat(place++) - AsFloat(row) / 2, 0, AsFloat(row)} * space;
    }
    Rows = row + 1;
    SetMiddle(0, 0);
}

void Formation::CalculateCircularFormation() {
    const int count = AgentsCount();
    const float ring_distance = 1.5f * space - BaseSpace;
    // Solves for the radius at which the circumferences of all rings together give each man his
    // space. The last term takes off the average widening of the outer rings. A single ring of 12
    // men at space 2 has a radius of 24 / 2π, about 3.8.
    const auto first_radius = [&](int circles) {
        return AsFloat(count) * space / (2 * kPi * AsFloat(circles)) -
               AsFloat(circles - 1) * ring_distance / 2;
    };
    Rows = 1;
    while (first_radius(Rows) > FirstCircleMaxRadius) ++Rows;

    int placed = 0;
    for (int circle = 0; circle < Rows && placed < count; ++circle) {
        const float radius = first_radius(Rows) + AsFloat(circle) * ring_distance;
        const bool last = circle == Rows - 1;
        // Inner rings round down, so that nobody stands closer than the space along the arc; the
        // outermost takes all who are left over.
        const int capacity = last ? count - placed : FloorToInt(2 * kPi * radius / space);
        // Two men on opposite sides of the outermost ring, so that their average lies near the
        // centre.
        if (last) SetMiddle(placed, placed + capacity / 2);
        for (int place = 0; place < capacity && placed < count; ++place) {
            const float angle = 2 * kPi * AsFloat(place) / AsFloat(capacity);
            AgentsSet[static_cast<std::size_t>(placed++)].slot =
                destination + Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
        }
    }
}

void Formation::SetMiddle(int first, int second) {
    const auto member = [&](int index) {
        return index < AgentsCount() ? AgentsSet[static_cast<std::size_t>(index)].agent : nullptr;
    };
    middleAgents = {member(first), member(second)};
}

float Formation::ExtentAlong(Vector3 axis) const {
    // Men who are not laid out stand round the place itself, a step deep.
    if (!IsFormed()) return DrawsUp() ? space : 0;
    // Starting from 0 keeps the extent from turning negative when no slot lies on that side.
    float extent = 0;
    for (const Member& member : AgentsSet) extent = std::max(extent, Dot(member.slot - destination, axis));
    return extent;
}

Vector3 Formation::FindStandoff() const {
    if (!division || !division->team) return {};
    const Vector3 back = -direction.Flat().Normalized();
    float taken = -kInfinity;  // how far behind this destination those ahead reach
    for (const Division& ahead : division->team->Divisions) {
        const Formation& other = ahead.formation;
        // Only divisions listed earlier count as ahead. The first one therefore keeps the spot,
        // and no two wait on each other.
        if (&other == this) break;
        if (!other.DrawsUp() || Distance(other.destination, destination) > kSharedSpot) continue;
        taken = std::max(
            taken, Dot(other.destination + other.standoff - destination, back) + other.ExtentAlong(back));
    }
    // With nobody ahead, `taken` is minus infinity and the shift 0. Behind a square of nine at
    // space 2, whose rear row lies 2 back, a line with the same destination and facing stands 4.5
    // back; a second such square stands 6.5 back, as its own front row needs 2 more.
    return back * std::max(taken + kDivisionGap + ExtentAlong(-back), 0.0f);
}

void FormationAI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Interval", Interval);
}

void FormationAI::CheckMove() {
    if (!Scene::HasReached(CurrentTime + Interval)) return;
    for (Formation* formation : Formation::Formations) {
        if (!formation->IsFormed()) {
            formation->RefreshStandoff();
            continue;
        }
        // While the middle is more than one space from the destination, places are laid out anew
        // at each check, so that men on the move can still trade for nearer ones.
        if (!isInit || Distance(formation->Position(), formation->Destination()) > formation->Space()) {
            formation->UpdateDestination();
            isInit = true;
        }
        if (formation->Target()) FollowTarget(*formation);
        // Comes after the target is followed, since that may shift the destination and facing on
        // which the standoff rests.
        formation->RefreshStandoff();
    }
    CurrentTime = Scene::Now();
}

void FormationAI::FollowTarget(Formation& formation) {
    // The men keep the destination they had when the target fell. A target that is no soldier is
    // not tested.
    if (formation.TargetSoldier && !formation.TargetSoldier->IsAlive()) return formation.SetTarget(nullptr);
    const SceneObject& target = *formation.Target();
    const Vector3 position = target.Position();
    const Vector3 last = std::exchange(formation.TargetLastPosition, position);
    // The limit is a square and grows with the stop distance: at 4 it is 0.04, a move of 0.2 since
    // the last check.
    if (DistanceSquared(position, last) <= kTargetStirs * formation.StopDistance) return;
    const bool follows = formation.division && formation.division->Command() == Commands::FollowLeader;
    // Level, or a rider close by would tilt the facing and so squeeze the ranks together.
    formation.SetDirection((follows ? target.Forward() : position - formation.Position()).Flat());
    // Has to follow SetDirection, whose normalised result it reads. With the target at z 10, a
    // facing along z and a stop distance of 3, the men draw up at z 7.
    formation.SetDestination(position - formation.Direction() * formation.StopDistance);
}

}  // namespace Marrowvale
