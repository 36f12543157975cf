#pragma once

#include "platform/audio/effect_recipe.h"
#include "recording.h"

namespace Marrowvale {

/// A mono recording of the recipe's length. The same recipe always gives the same samples.
Recording Synthesise(const EffectRecipe& recipe);

}  // namespace Marrowvale
