#pragma once

namespace Marrowvale {

class Random;

/// Gives the running colony what it lacks of a long game's earnings: goods, knowledge, settlers, soldiers,
/// friends abroad, a visitor and a building of every kind that has a window. The rest is left to chance.
void MakeProsperous(Random& chance);

}  // namespace Marrowvale
