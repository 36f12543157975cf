#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Marrowvale {

/// While this lives, a write fails once its file has `room` bytes. Unlike permissions, it also stops root.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : previous_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_limit);
        const rlimit limit{room, previous_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_limit);
        std::signal(SIGXFSZ, previous_handler);
    }

private:
    void (*previous_handler)(int);
    rlimit previous_limit{};
};

}  // namespace Marrowvale
