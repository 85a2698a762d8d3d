#pragma once

#include <csignal>

#include <unistd.h>

/// While it lives, a test that waits for ever, as on a pipe that nothing writes into, ends within so many seconds
/// with a clear line, not at the test runner's timeout.
class WaitsAtMost {
public:
    explicit WaitsAtMost(unsigned seconds) {
        std::signal(SIGALRM, [](int) {
            constexpr char LINE[] = "The game waited for ever on a file of its data folder\n";
            [[maybe_unused]] const auto written = write(STDERR_FILENO, LINE, sizeof LINE - 1);
            _exit(1);
        });
        alarm(seconds);
    }
    ~WaitsAtMost() {
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    WaitsAtMost(const WaitsAtMost&) = delete;
    WaitsAtMost& operator=(const WaitsAtMost&) = delete;
};
