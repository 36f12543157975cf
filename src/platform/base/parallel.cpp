/*
 * Threads draw indices from one shared counter, so each index is handed out once and quick threads
 * take more.
 */
#include "platform/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Marrowvale {

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
    // Joined on leaving, before `next` goes. With no threads to add, the caller does everything.
    std::vector<std::jthread> others;
    for (int i = 1; i < threads; ++i) others.emplace_back(drain);
    drain();
}

}  // namespace Marrowvale
