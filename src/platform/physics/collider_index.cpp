#include "platform/physics/collider_index.h"

namespace Marrowvale {
namespace {

/// Around the bounds of a collider that has moved, so that its next steps leave the tree alone.
constexpr float kPadding = 0.5f;

// A tree is balanced anew when it has doubled, or each collider has changed its place in it several times.
constexpr int kMoveDisorder = 1;
constexpr int kInsertDisorder = 8;
constexpr int kSmallTree = 32;
constexpr int kLeavesToPairUp = 4;

btDbvtVolume VolumeOf(const RoundedBox& shape) {
    const auto [low, high] = shape.GetBounds();
    // One broken position must not spoil the volumes above it, and hide its neighbours.
    if (!low.IsFinite() || !high.IsFinite()) return btDbvtVolume::FromCR({0, 0, 0}, 0);
    return btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

}  // namespace

ColliderIndex& ColliderIndex::Get() {
    static ColliderIndex index;
    return index;
}

ColliderIndex::Tree& ColliderIndex::TreeOf(const Collider& collider) {
    return trees[static_cast<std::size_t>(collider.layer) % trees.size()];
}

void ColliderIndex::Add(Collider& collider) {
    collider.layer = collider.Object().layer;
    collider.order = ++enabled_so_far;
    occupied |= static_cast<unsigned>(LayerMask::Of(collider.layer).bits);
    NoteMoved(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Tree& tree = TreeOf(collider);
    if (collider.stale_slot >= 0) {
        Collider* last = tree.stale.back();
        tree.stale[static_cast<std::size_t>(collider.stale_slot)] = last;
        last->stale_slot = collider.stale_slot;
        tree.stale.pop_back();
        collider.stale_slot = -1;
    }
    if (collider.leaf) tree.volumes.remove(std::exchange(collider.leaf, nullptr));
    if (tree.volumes.empty() && tree.stale.empty()) {
        occupied &= ~static_cast<unsigned>(LayerMask::Of(collider.layer).bits);
        tree.balanced_size = 0;
    }
}

void ColliderIndex::NoteMoved(Collider& collider) {
    if (collider.stale_slot >= 0) return;
    std::vector<Collider*>& stale = TreeOf(collider).stale;
    collider.stale_slot = static_cast<int>(stale.size());
    stale.push_back(&collider);
}

void ColliderIndex::CatchUp(Tree& tree) {
    for (Collider* collider : tree.stale) {
        collider->stale_slot = -1;
        collider->placed = collider->Shape();
        btDbvtVolume volume = VolumeOf(collider->placed);
        if (!collider->leaf) {
            collider->leaf = tree.volumes.insert(volume, collider);
            tree.disorder += kInsertDisorder;
        } else if (tree.volumes.update(collider->leaf, volume, kPadding)) {
            tree.disorder += kMoveDisorder;
        }
    }
    tree.stale.clear();

    if (tree.disorder > kInsertDisorder * (tree.balanced_size + kSmallTree)) {
        tree.volumes.optimizeTopDown(kLeavesToPairUp);
        tree.balanced_size = tree.volumes.m_leaves;
        tree.disorder = 0;
    }
}

}  // namespace Marrowvale
