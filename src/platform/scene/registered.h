#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

/// The live components of one class, in order of creation. It may grow while it is walked.
template <class T>
class Registry {
public:
    /// Counts instead of pointing, so that it survives the list's growth.
    struct Iterator {
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        T* operator*() const { return (*members)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) { return {members, index++}; }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return index >= members->size(); }

        const std::vector<T*>* members = nullptr;
        std::size_t index = 0;
    };

    Iterator begin() const { return {&members, 0}; }
    std::default_sentinel_t end() const { return {}; }
    std::size_t size() const { return members.size(); }
    bool empty() const { return members.empty(); }
    T* operator[](std::size_t index) const { return members[index]; }
    std::vector<T*> Copy() const { return members; }
    /// Changes whenever a member joins or leaves: the key for a cache.
    std::uint64_t Revision() const { return revision; }

    void Add(T* member) {
        members.push_back(member);
        ++revision;
    }
    void Remove(T* member) {
        members.erase(std::find(members.begin(), members.end(), member));
        ++revision;
    }

private:
    std::vector<T*> members;
    std::uint64_t revision = 0;
};

/// The first of `candidates` that `accept` takes.
template <class List, class Accept>
auto FindFirst(const List& candidates, Accept accept) -> decltype(&**candidates.begin()) {
    for (const auto& candidate : candidates) {
        if (candidate && accept(*candidate)) return candidate;
    }
    return nullptr;
}

/// The nearest of `candidates` that is strictly closer than `range` and that `accept` takes; the earlier wins
/// a tie.
template <class List, class Accept>
auto FindNearest(const List& candidates, Vector3 position, float range, Accept accept) {
    decltype(&**candidates.begin()) nearest = nullptr;
    float best = range > 0 ? range * range : 0;
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        const float distance = DistanceSquared(candidate->Position(), position);
        if (distance < best && accept(*candidate)) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

template <class List>
auto FindNearest(const List& candidates, Vector3 position, float range) {
    return FindNearest(candidates, position, range, [](const auto&) { return true; });
}

/// How the scene keeps a class-wide list up to date. `Registered` and `Singleton` each declare one.
struct Membership {
    enum class Moment { Entry, Creation };

    /// Always true, so that it can initialise a static.
    static bool Declare(const Membership& membership);

    Moment joins_at;
    bool (*applies)(Component&);
    void (*join)(Component&);
    void (*leave)(Component&);
};

/// A base that lists every `T` from just before its `OnCreate` to just after its `OnDestroy`.
/// A class whose base is registered too picks its own list with `using Registered<T>::GetAll;`.
template <class T>
class Registered {
public:
    static const Registry<T>& GetAll() { return registry; }

protected:
    Registered() { static_cast<void>(declared); }

private:
    static inline Registry<T> registry;
    static inline const bool declared = Membership::Declare({
        Membership::Moment::Creation,
        [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
        [](Component& component) { registry.Add(static_cast<T*>(&component)); },
        [](Component& component) { registry.Remove(static_cast<T*>(&component)); },
    });
};

/// A base for the one `T` of a scene. `Get` answers as soon as the object is in the scene, before any
/// `OnCreate`, so the order of creation does not matter; it gives null in a scene without one.
template <class T>
class Singleton {
public:
    static T* Get() { return instances.empty() ? nullptr : instances.back(); }

protected:
    Singleton() { static_cast<void>(declared); }

private:
    static inline std::vector<T*> instances;
    static inline const bool declared = Membership::Declare({
        Membership::Moment::Entry,
        [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
        [](Component& component) { instances.push_back(static_cast<T*>(&component)); },
        [](Component& component) { std::erase(instances, static_cast<T*>(&component)); },
    });
};

}  // namespace Marrowvale
