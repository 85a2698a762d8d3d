#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/client_error.h"

namespace platform {

/// A marketplace that bids for an ad slot before the mediation loads it.
class IAdBidder {
public:
    struct Options {
        std::string appId;
        bool logging = false;
        bool useGeolocation = false;
        std::string mraidPolicy;
        std::string adNetwork;
        std::vector<std::string> mraidVersions;
    };

    struct Request {
        enum class Kind { Banner, Video, Interstitial };

        Kind kind = Kind::Banner;
        std::string slotId;
        int width = 0, height = 0;
    };

    struct Answer {
        std::string response;
        std::optional<ClientError> error;
    };

    virtual ~IAdBidder() = default;

    virtual void Initialize(const Options& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual bool IsLocationEnabled() const = 0;
    virtual void RequestBid(const Request& request, std::function<void(const Answer&)> done) = 0;
};

/// An ad network that the mediation draws on and that has to be started beside it.
class IAudienceNetwork {
public:
    virtual ~IAudienceNetwork() = default;

    virtual std::string Build() const = 0;
    virtual void Initialize() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
};

}  // namespace platform
