#pragma once

/// The frame: the one place that fixes the order in which the engine's parts and the scene run.
namespace Marrowvale::Engine {

/// Runs one frame of `seconds`, all but the drawing. It needs no window and no sound device.
void Step(float seconds);

/// Empties the scene and puts all process-wide state back as it was at launch.
void Reset();

}  // namespace Marrowvale::Engine
