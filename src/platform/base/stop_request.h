#pragma once

#include <exception>

namespace Marrowvale {

/// A request from outside to end the program, as SIGTERM or Ctrl+C makes. Play ends at the end of the frame;
/// loading that takes more than a frame asks between its steps, and gives up by throwing `Stopped`, which
/// `main` takes as a quiet end.
namespace StopRequest {

/// From now on SIGTERM and SIGINT raise the request instead of killing the program on the spot. A second
/// signal of the same kind still kills it, in case something never asks.
void HandleSignals();
void Raise();
bool IsRaised();
/// Throws `Stopped` once the request is raised. Safe on any thread.
void Honour();

}  // namespace StopRequest

/// Loading was given up because the program is to end.
class Stopped : public std::exception {
public:
    const char* what() const noexcept override { return "the program was asked to end"; }
};

}  // namespace Marrowvale
