#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ref.h"
#include "platform/math/vector.h"

namespace Marrowvale {

class Animator;
class ModelRenderer;

/// Every enabled `ModelRenderer`, packed so that culling walks one array and touches only what it keeps.
class ModelSet {
public:
    struct Entry {
        /// Whether its shadow may be kept from frame to frame.
        bool IsStill(double now) const;

        ModelRenderer* renderer = nullptr;
        Ref<Animator> animator;
        Vector3 center;
        float radius = 0;  // 0 with no model
        double moved_at = 0;
        std::uint64_t version = 0;  // new with every change, and never shared
        bool stale = true;
    };

    /// Measures what has changed since the last call, so a game that never draws builds no mesh.
    static const std::vector<Entry>& Refreshed();

    static void Add(ModelRenderer& renderer);
    static void Remove(ModelRenderer& renderer);
    static void NoteChange(const ModelRenderer& renderer);
};

}  // namespace Marrowvale
