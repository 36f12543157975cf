#pragma once

#include "platform/model/composer.h"

namespace Marrowvale {

/// Turns a finished building into one that stands `percent` of its height: its large blocks become open
/// shells, what lies higher is gone, and scaffolding surrounds it.
void CutToStage(Composer& building, int percent);

}  // namespace Marrowvale
