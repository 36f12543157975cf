#pragma once

namespace Marrowvale {

/// Lets content name the components of the 3D picture.
void RegisterRenderClasses();

}  // namespace Marrowvale
