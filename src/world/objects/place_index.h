#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/vector.h"

namespace Marrowvale {

/// Answers as `FindNearest` does, ties included, for components that seldom move, come or go. It keeps them
/// sorted from west to east, and a search ends as soon as the rest lie too far along that line.
template <class T>
class PlaceIndex {
public:
    /// Indexes those of `candidates` that `include` takes, where they stand now.
    template <class List, class Include>
    void Rebuild(const List& candidates, Include include) {
        entries.clear();
        for (T* candidate : candidates) {
            if (include(*candidate)) entries.push_back({candidate->Position(), Size(), candidate});
        }
        std::ranges::sort(entries, {}, &Entry::X);
    }

    template <class Accept>
    T* FindNearest(Vector3 position, float range, Accept accept) const {
        const Entry* nearest = nullptr;
        float best = range > 0 ? range * range : 0;
        // False once `entry`, and so everything beyond it, is out of reach.
        const auto visit = [&](const Entry& entry) {
            const float along = entry.X() - position.x;
            if (along * along > best) return false;
            const float distance = DistanceSquared(entry.position, position);
            const bool better =
                distance < best || (distance == best && nearest && entry.order < nearest->order);
            if (better && accept(*entry.member)) {
                best = distance;
                nearest = &entry;
            }
            return true;
        };

        int east =
            static_cast<int>(std::ranges::lower_bound(entries, position.x, {}, &Entry::X) - entries.begin());
        int west = east - 1;
        while (west >= 0 || east < Size()) {
            if (west >= 0) west = visit(entries[west]) ? west - 1 : -1;
            if (east < Size()) east = visit(entries[east]) ? east + 1 : Size();
        }
        return nearest ? nearest->member : nullptr;
    }

private:
    struct Entry {
        float X() const { return position.x; }

        Vector3 position;
        int order;
        T* member;
    };

    int Size() const { return static_cast<int>(entries.size()); }

    std::vector<Entry> entries;
};

}  // namespace Marrowvale
