#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "platform/ad_networks.h"
#include "sdk/ads/ad_types.h"

namespace MorvaneSDK {

/// Asks Amazon's marketplace for a bid, which the mediation takes into its next load of the ad unit.
class AmazonAdsAdapter {
public:
    void Initialize();

    /// Ends when the marketplace has answered or timed out; the load goes ahead either way.
    engine::Routine RequestBid(AdType type, std::string adUnitId);

private:
    struct Bid {
        AdType type;
        std::string adUnitId;
        std::string kind;
        platform::IAdBidder::Request request;
        float timeout;
    };

    /// Whether the marketplace made a bid.
    engine::Task<bool> Request(Bid bid);
};

class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;

    /// Runs once.
    virtual void Initialize() = 0;
    virtual void SetDataProcessingOptions() = 0;
};

class FacebookAdsAdapter : public IFacebookAdsAdapter {
public:
    void Initialize() override;
    void SetDataProcessingOptions() override;

private:
    bool _isInitialized = false;
};

}  // namespace MorvaneSDK
