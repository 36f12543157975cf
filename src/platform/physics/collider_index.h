#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>
#include <vector>

#include "platform/physics/collider.h"

namespace Marrowvale {

/// The enabled colliders, in one bounding-volume tree for each layer. A move only leaves a note; a tree
/// catches up when a query names its layer. For platform/physics alone.
class ColliderIndex {
public:
    static ColliderIndex& Get();

    /// The order of enabling, which no shape of a tree can change.
    static bool IsEarlier(const Collider* a, const Collider* b) { return a->order < b->order; }
    static Layer LayerOf(const Collider& collider) { return collider.layer; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);

    /// Calls `visit(collider, shape)`, in no set order, for each collider on `layers` whose padded bounds
    /// `may_touch` accepts.
    template <class MayTouch, class Visit>
    void Search(LayerMask layers, const MayTouch& may_touch, const Visit& visit) {
        for (unsigned left = static_cast<unsigned>(layers.bits) & occupied; left != 0; left &= left - 1) {
            Tree& tree = trees[static_cast<std::size_t>(std::countr_zero(left))];
            CatchUp(tree);
            Descend(*tree.volumes.m_root, may_touch, visit);
        }
    }

private:
    struct Tree {
        btDbvt volumes;
        std::vector<Collider*> stale;  // new or moved since the last query
        int disorder = 0;              // grows with every edit since the tree was last balanced
        int balanced_size = 0;
    };

    template <class MayTouch, class Visit>
    static void Descend(const btDbvtNode& node, const MayTouch& may_touch, const Visit& visit) {
        const btVector3& low = node.volume.Mins();
        const btVector3& high = node.volume.Maxs();
        if (!may_touch(Bounds{{low.x(), low.y(), low.z()}, {high.x(), high.y(), high.z()}})) return;
        if (node.isleaf()) {
            Collider& collider = *static_cast<Collider*>(node.data);
            visit(collider, collider.placed);
        } else {
            Descend(*node.childs[0], may_touch, visit);
            Descend(*node.childs[1], may_touch, visit);
        }
    }

    Tree& TreeOf(const Collider& collider);
    static void CatchUp(Tree& tree);

    std::array<Tree, 32> trees;
    unsigned occupied = 0;  // the layers that have a collider
    std::uint64_t enabled_so_far = 0;
};

}  // namespace Marrowvale
