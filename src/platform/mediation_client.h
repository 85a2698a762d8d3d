#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/client_error.h"

namespace platform {

NAMED_ENUM(AdFormat, Banner, Interstitial, Rewarded);

NAMED_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
           BottomRight);

struct AdInfo {
    std::string adUnitId, adFormat, networkName, networkPlacement, placement, creativeId;
    double revenue = 0;  ///< US dollars.
};

/// What happens to the ads of one format, always on a later frame than the call that caused it. A full-screen ad
/// reports displayed, revenue, reward (when earned) and hidden, or display-failed alone. A banner reports only loads,
/// clicks and revenue.
struct AdCallbacks {
    engine::Event<const AdInfo&> OnLoaded;
    engine::Event<const ClientError&> OnLoadFailed;
    engine::Event<const AdInfo&> OnDisplayed;
    engine::Event<const AdInfo&, const ClientError&> OnDisplayFailed;
    engine::Event<const AdInfo&> OnClicked;
    engine::Event<const AdInfo&> OnRevenuePaid;
    engine::Event<const AdInfo&> OnRewardReceived;
    engine::Event<const AdInfo&> OnHidden;
};

/// The ad-mediation client.
class IMediationClient {
public:
    struct Options {
        bool hasUserConsent = false;
        bool isAgeRestrictedUser = false;
        bool doNotSell = false;
        std::string sdkKey;
        bool verboseLogging = false;
        bool creativeDebugger = false;
    };

    virtual ~IMediationClient() = default;

    virtual std::string Version() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual AdCallbacks& Callbacks(AdFormat format) = 0;

    /// Ends in `OnSdkInitialized`.
    virtual void Initialize(const Options& options, const std::vector<std::string>& adUnitIds) = 0;
    /// Hands a pre-bid's outcome to the ad unit's next load.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    /// Full-screen ads. A loaded ad is shown once.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    /// The banner starts hidden, and from then on loads, retries and refreshes by itself.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    engine::Event<bool> OnSdkInitialized;  ///< Whether it succeeded.
};

}  // namespace platform
