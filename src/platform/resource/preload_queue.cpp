/*
 * Keeps assets in the order they were added and preloads one per call of RunNext. The `queued`
 * flag on the asset keeps it from joining twice; it stays set after a finished preload, and is
 * cleared when the preload is stopped or the queue is emptied.
 */
#include "platform/resource/preload_queue.h"

#include <deque>

#include "platform/base/reset.h"
#include "platform/base/stop_request.h"

namespace Marrowvale {

namespace {

std::deque<Ref<Asset>> waiting;

const ResetHook reset(PreloadQueue::Clear);

}  // namespace

void PreloadQueue::Add(Asset& asset) {
    if (!std::exchange(asset.queued, true)) waiting.emplace_back(&asset);
}

bool PreloadQueue::RunNext() {
    StopRequest::Honour();
    if (waiting.empty()) return false;
    Asset* asset = waiting.front();
    waiting.pop_front();
    // An empty entry still counts as one taken, so a caller that loops until false goes on.
    if (!asset) return true;
    try {
        asset->Preload();
    } catch (const Stopped&) {
        asset->queued = false;  // given up half way, so whoever wants it next may queue it again
        throw;
    }
    return true;
}

void PreloadQueue::Clear() {
    for (Asset* asset : std::exchange(waiting, {})) {
        if (asset) asset->queued = false;
    }
}

int PreloadQueue::Size() {
    return static_cast<int>(waiting.size());
}

}  // namespace Marrowvale
