#pragma once

#include <string>

#include "sdk/ads/ad_types.h"
#include "sdk/core/properties.h"

namespace MorvaneSDK {

/// The report of one step in an ad's life.
struct AdActionParams {
    virtual ~AdActionParams() = default;

    AdType adType = AdType::None;
    AdActionResultType actionResultType = AdActionResultType::Unknown;
    int errorCode = 0;
    std::string errorMessage;
    std::string placement;
    std::string creativeId;
    std::string adTypeName;
    std::string mediationName;
};

struct MediationAdActionParams : AdActionParams {
    std::string adFormatName;
    std::string adNetworkName;
    std::string countryCode;
    double revenue = 0;
    Properties impressionParameters;  ///< Filled for the revenue step only.
};

struct CrossPromoAdActionParams : AdActionParams {
    std::string creativeName;
    std::string appName;
    std::string campaignName;
    std::string platformAppId;
    std::string sourceType;  ///< "local", "remote" or "unknown".
    int retry = 0;
    int timeout = 0;  ///< Seconds.
};

/// The report of a pre-bid request.
struct CustomAdapterRequestAdData {
    std::string mediation;
    std::string adapter;
    AdType adType = AdType::None;
    float time = 0;  ///< Seconds since the request began.
    int errorCode = 0;
    std::string errorMessage;
    Properties data;
};

}  // namespace MorvaneSDK
