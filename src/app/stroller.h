#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

/// Walks its figure from stop to stop for ever, around whatever stands in the way.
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
