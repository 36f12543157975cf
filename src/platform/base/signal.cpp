/*
 * Keeps callbacks in a shared block that can outlive its signal. Disconnecting only empties an
 * entry's listener; the entry itself is erased later, when no emission is running.
 */
#include "platform/base/signal.h"

namespace Marrowvale {

struct SignalBase::Connections {
    struct Entry {
        Lifeline listener;  // emptied to disconnect
        Handler handler;
    };

    /// Entries keep their place and address while any emission is under way.
    void Prune() {
        // Erasing during an emission would shift the indices that `Call` walks and could destroy a
        // running handler.
        if (emissions == 0)
            std::erase_if(entries, [](const auto& entry) { return !entry->listener.IsAlive(); });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    int emissions = 0;
};

SignalBase::~SignalBase() {
    if (!connections) return;
    // An emission still under way holds the block and now finds nobody left to call.
    for (const auto& entry : connections->entries) entry->listener = {};
}

void SignalBase::Disconnect(const Tracked* listener) {
    if (!connections) return;
    for (const auto& entry : connections->entries) {
        if (entry->listener == listener->GetLifeline()) entry->listener = {};
    }
}

void SignalBase::Add(const Tracked* listener, Handler handler) {
    if (!connections) connections = std::make_shared<Connections>();
    auto& entries = connections->entries;
    // Clearing out ended connections just before the vector would grow keeps them from piling up
    // in a signal that is seldom emitted.
    if (entries.size() == entries.capacity()) connections->Prune();
    entries.push_back(std::make_unique<Connections::Entry>(
        Connections::Entry{listener->GetLifeline(), std::move(handler)}));
}

void SignalBase::Call(const void* const* values) const {
    if (!connections) return;
    const std::shared_ptr<Connections> held = connections;  // a handler may delete this signal
    bool any_gone = false;
    ++held->emissions;
    for (std::size_t i = 0, count = held->entries.size(); i < count; ++i) {
        // A handler that connects may move the vector's storage, but not the entry behind its
        // pointer.
        const Connections::Entry& entry = *held->entries[i];
        if (entry.listener.IsAlive()) {
            entry.handler(values);
        } else {
            any_gone = true;
        }
    }
    --held->emissions;
    if (any_gone) held->Prune();
}

}  // namespace Marrowvale
