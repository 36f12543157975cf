#pragma once

union SDL_Event;
struct SDL_Window;

namespace Marrowvale {

/// Passes one of the system's events on to `Input` or `Application`, in the game's own keys and axes.
void ForwardEvent(const SDL_Event& event, SDL_Window* window);

}  // namespace Marrowvale
