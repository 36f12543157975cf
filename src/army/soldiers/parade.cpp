/*
 * Numbers the places in front of a building rank by rank, six to a rank, and sends a newcomer to
 * the lowest number that nobody holds.
 */
#include "army/soldiers/parade.h"

#include "army/soldiers/soldier.h"
#include "units/character/character.h"

namespace Marrowvale {

namespace {

constexpr int kFiles = 6;
constexpr float kFileGap = 1.8f;
constexpr float kRankGap = 2.6f;  // room for a horse
constexpr float kFirstRank = 7;   // from the middle of the building
constexpr float kElbowRoom = 0.9f;

Vector3 PlaceInRanks(const SceneObject& building, int index) {
    // Centres the rank on the building: files 0 to 5 stand at -4.5 to 4.5. Index 7 is file 1 of
    // rank 1, so 2.7 to one side and 9.6 out.
    const float across = (static_cast<float>(index % kFiles) - (kFiles - 1) / 2.0f) * kFileGap;
    const int rank = index / kFiles;
    return building.Position() + building.Right() * across -
           building.Forward() * (kFirstRank + static_cast<float>(rank) * kRankGap);
}

bool IsTaken(Vector3 place, const Soldier& newcomer) {
    return FindFirst(Soldier::GetAll(), [&](const Soldier& other) {
        const Character& walker = *other.GetCharacter();
        // A walker holds the place he is heading for, not the one he is passing.
        const Vector3 goal = walker.IsMoving() ? walker.GetMoveTargetPos() : other.Position();
        return &other != &newcomer && Distance(goal.Flat(), place.Flat()) < kElbowRoom;
    });
}

}  // namespace

void FallIn(Soldier& soldier, const SceneObject& building) {
    // The search ends: places are at least 1.8 apart, twice the elbow room, so each soldier can
    // block no more than one.
    int index = 0;
    while (IsTaken(PlaceInRanks(building, index), soldier)) ++index;
    soldier.GetCharacter()->MoveTo(PlaceInRanks(building, index));
}

}  // namespace Marrowvale
