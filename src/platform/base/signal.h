#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/ref.h"

namespace Marrowvale {

/// What every `Signal` shares, whatever it carries.
class SignalBase {
public:
    SignalBase() = default;
    /// Listeners belong to the signal they joined: a copy starts with none.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    ~SignalBase();

    /// Ends every connection of `listener`.
    void Disconnect(const Tracked* listener);

protected:
    /// Takes the addresses of the emitted values.
    using Handler = std::function<void(const void* const*)>;

    void Add(const Tracked* listener, Handler handler);
    void Call(const void* const* values) const;

private:
    friend class Fields;
    struct Connections;

    std::shared_ptr<Connections> connections;  // made for the first listener
};

/// A list of callbacks, called in the order they joined. A connection ends with its listener.
///
/// A handler may connect, disconnect, emit again or delete the signal. Those who join during an emission
/// first hear the next one; those who leave are not called any more.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `handler` is a method of `listener` or any callable. It takes all the emitted values or none.
    template <class Listener, class Callable>
    void Connect(Listener* listener, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Bind(listener, std::bind_front(handler, listener), std::index_sequence_for<Args...>{});
        } else {
            Bind(listener, std::move(handler), std::index_sequence_for<Args...>{});
        }
    }

    void Emit(const Args&... args) const {
        const void* const values[] = {&args..., nullptr};
        Call(values);
    }

private:
    template <class Callable, std::size_t... Index>
    void Bind(const Tracked* listener, Callable handler, std::index_sequence<Index...>) {
        Add(listener, [handler = std::move(handler)]([[maybe_unused]] const void* const* values) mutable {
            if constexpr (std::is_invocable_v<Callable&, const Args&...>) {
                handler(*static_cast<const Args*>(values[Index])...);
            } else {
                handler();
            }
        });
    }
};

}  // namespace Marrowvale
