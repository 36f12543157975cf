#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

/// A passer-by of the town behind the start menu, who walks from stop to stop for ever.
class Stroller final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Vector3> stops;
    float speed = 2;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Vector3> corners;  // those left of the way to the stop ahead
    std::size_t next_stop = 0;
};

}  // namespace Marrowvale
