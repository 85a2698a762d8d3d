#pragma once

#include <csignal>

#include <sys/resource.h>

/// While it lives no file can grow beyond `largest` bytes, as on a full disk: not even a log that SHIMRA_LOG sends to
/// a file.
class FullDisk {
public:
    explicit FullDisk(rlim_t largest = 16) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{largest, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
};
