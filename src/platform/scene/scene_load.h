#pragma once

#include <string>

namespace Marrowvale {

/// Loads a scene in the background: each `Advance` prepares a few of the assets it needs while the old scene
/// goes on running, and nothing changes until `Activate`.
class SceneLoad {
public:
    /// The scene must exist.
    explicit SceneLoad(std::string name);

    /// Call once a frame.
    void Advance();
    /// The share of the work that is done, from 0 to 1; it never falls.
    float Progress() const { return progress; }
    bool IsReady() const { return progress >= 1; }
    /// Switches to the scene at the end of this frame.
    void Activate() const;

private:
    std::string name;
    int prepared = 0;
    float progress = 0;
};

}  // namespace Marrowvale
