#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/enum.h"

namespace platform {

NAMED_ENUM(FetchStatus, Success, Failure, Pending);
NAMED_ENUM(FetchFailureReason, Invalid, Throttled, Error);

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::string fetchTime;  ///< Local date and time of the last successful fetch.
};

/// The typed remote configuration. Fetched values count only once activated; defaults fill the gaps. Every request
/// completes on a later frame of the main thread.
class IRemoteConfigClient {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~IRemoteConfigClient() = default;

    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    /// `completed` says that the request ran to its end; `Info` says how it went.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(bool completed)> done) = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    virtual const FetchInfo& Info() const = 0;

    /// A value that is absent or doesn't read as the type is false, 0 or empty.
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual const Values& AllValues() const = 0;
};

}  // namespace platform
