#pragma once

#include "platform/render/bitmap.h"

namespace Marrowvale {

/// The tiling picture that gives ground and water their grain. Each channel centres on a half: wind ripples
/// in red, tufts in green, and two broad noises in blue and alpha.
Bitmap PaintDetailPicture();

}  // namespace Marrowvale
