#pragma once

namespace Marrowvale {

class SceneObject;
class Soldier;

/// Sends a newcomer to the first free place in the ranks that form in front of a building. People walk
/// through one another, so without this a whole army would stand on the spot where it appeared.
void FallIn(Soldier& soldier, const SceneObject& building);

}  // namespace Marrowvale
