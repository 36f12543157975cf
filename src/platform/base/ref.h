#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Marrowvale {

/// Shared by an object and the handles to it; it outlives the object to tell them that it is gone.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    bool IsAlive() const { return state && state->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    State* state = nullptr;
};

/// Anything that a `Ref` can point at or that can listen to a `Signal`. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is another object: handles stay with the one they were made for.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { CutLifeline(); }

    const Lifeline& GetLifeline() const { return lifeline; }

protected:
    /// Empties every handle ahead of the destructor.
    void CutLifeline() { lifeline.state->alive = false; }

private:
    Lifeline lifeline;
};

/// A weak handle that reads empty once its object is destroyed.
///
/// A plain pointer to a scene object or component is good until the end of the frame; keep a `Ref` to hold
/// one for longer. `T` may be only declared where a `Ref<T>` is a member.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), lifeline(object ? object->GetLifeline() : Lifeline{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return lifeline.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* object = nullptr;
    Lifeline lifeline;
};

}  // namespace Marrowvale
