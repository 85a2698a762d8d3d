#pragma once

namespace platform {

/// Watches, from another thread, that the main thread keeps running frames.
class IStallWatchdog {
public:
    /// Times are milliseconds.
    struct Options {
        int checkInterval = 0;
        int checkTimeout = 0;  ///< How long the main thread may stay silent before that is a stall.
        int healthCheckTimeout = 0;
        int logLevel = 0;  ///< 0 also reports the recovery; 1 only the stall.
        bool useAutoKilling = false;

        bool operator==(const Options&) const = default;
    };

    virtual ~IStallWatchdog() = default;

    /// Watches until the application ends.
    virtual void Start(const Options& options) = 0;
};

}  // namespace platform
