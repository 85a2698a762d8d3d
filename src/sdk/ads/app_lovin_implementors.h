/*
 * Declares a loader for each ad type on top of the mediation client, with the shared parts in a
 * common base. The base leaves two steps to its subclasses: hooking into the client's callbacks
 * and requesting an ad. Interstitial and rewarded ads share a full-screen layer with an
 * availability flag and a retry count, and each overrides the callback hook again. The banner
 * derives straight from the base and keeps its own load and show flags. `Initialize` has to wait
 * for the client's successful start, which the service that owns the loaders sees to.
 */
#pragma once

#include <string>

#include "platform/mediation_client.h"
#include "sdk/ads/ads_implementor.h"

namespace MorvaneSDK {

/// What AppLovin's three ad types share: an ad unit, a bid before the first load, and reports made from the client's
/// ad information.
class AppLovinImplementor : public AdsLoader {
public:
    // The service returns this as its own name too, so a change here also changes the name under
    // which its start is reported.
    static constexpr const char* MEDIATION_NAME = "AppLovin";

    AppLovinImplementor(AdType type, platform::AdFormat format) : AdsLoader(type, MEDIATION_NAME), _format(format) {}

    /// Once the client has started.
    void Initialize();

protected:
    virtual void InitializeModule(platform::AdCallbacks& callbacks) = 0;
    virtual void RequestAd() = 0;

    static platform::IMediationClient& Client();
    MediationAdActionParams Report(AdActionResultType result, const platform::AdInfo& ad) const;
    // The ad defaults to an empty one, so that a failure with no ad behind it can be reported too.
    MediationAdActionParams ErrorReport(const platform::ClientError& error, const platform::AdInfo& ad = {}) const;
    MediationAdActionParams RevenueReport(const platform::AdInfo& ad) const;

    platform::AdFormat _format;
    std::string _adUnitId;

private:
    engine::Routine LoadRoutine() override;

    bool _hasRequestedBid = false;
};

/// Keeps one full-screen ad loaded, retrying for ever with a growing delay.
class AppLovinFullScreenImplementor : public AppLovinImplementor {
public:
    using AppLovinImplementor::AppLovinImplementor;

    bool HasAd() const override;
    void Show(const std::string& placement) override;

protected:
    void InitializeModule(platform::AdCallbacks& callbacks) override;

private:
    // Private, though the base declares it protected: the base still reaches it through the
    // virtual call, but the interstitial and rewarded classes can't call it by name.
    void RequestAd() override;
    void Loaded(const platform::AdInfo& ad);
    void LoadFailed(const platform::ClientError& error);

    bool _isAvailable = false;
    int _retryAttempt = 0;
    engine::RoutineHandle _reload;
};

class AppLovinInterstitialImplementor : public AppLovinFullScreenImplementor {
public:
    AppLovinInterstitialImplementor()
        : AppLovinFullScreenImplementor(AdType::Interstitial, platform::AdFormat::Interstitial) {}

private:
    void InitializeModule(platform::AdCallbacks& callbacks) override;
};

class AppLovinRewardedImplementor : public AppLovinFullScreenImplementor {
public:
    AppLovinRewardedImplementor()
        : AppLovinFullScreenImplementor(AdType::RewardedVideo, platform::AdFormat::Rewarded) {}

private:
    void InitializeModule(platform::AdCallbacks& callbacks) override;
    engine::Routine CloseOnceRewarded(platform::AdInfo ad);
};

class AppLovinBannerImplementor : public AppLovinImplementor {
public:
    AppLovinBannerImplementor() : AppLovinImplementor(AdType::Banner, platform::AdFormat::Banner) {}

    // Tells only whether a banner is loaded, so one that is loaded but not on screen still counts.
    bool HasAd() const override { return _isBannerLoaded; }
    void Show(const std::string& placement) override;
    void Hide() override;

private:
    void InitializeModule(platform::AdCallbacks& callbacks) override;
    void RequestAd() override;
    void Loaded(const platform::AdInfo& ad);
    void ShowIfWanted();
    engine::Routine ReportRevenueAfterResponse(MediationAdActionParams report);

    std::string _bannerAdNetworkName;
    bool _isBannerLoaded = false;
    bool _isBannerShowInvoked = false;
    bool _isBannerShown = false;
    float _lastSuccessfulResponseTime = 0;
};

}  // namespace MorvaneSDK
