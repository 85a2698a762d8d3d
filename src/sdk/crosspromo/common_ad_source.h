#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "sdk/ads/ad_events.h"
#include "sdk/crosspromo/ads_waterfall.h"
#include "sdk/crosspromo/content_providers.h"

namespace MorvaneSDK {

struct CrossPromoAdEvents : AdEvents {
    void RelayTo(CrossPromoAdEvents& upper) {
        AdEvents::RelayTo(upper);
        Relay(OnAdDataRefreshed, upper.OnAdDataRefreshed);
        Relay(OnAdLoadingTimeout, upper.OnAdLoadingTimeout);
    }

    Step OnAdDataRefreshed;
    Step OnAdLoadingTimeout;
};

/// The creatives of one ad type. It keeps the next one loaded, and reports what happens to the one on screen.
class CommonAdSource : public engine::Referable, public CrossPromoAdEvents {
public:
    using Content = std::shared_ptr<AdContent>;

    explicit CommonAdSource(CrossPromoAdType type) : _type(type) {}

    CrossPromoAdType Type() const { return _type; }
    std::string Identifier() const { return engine::EnumName(_type); }
    const std::string& Placement() const { return _placement; }
    bool IsShowing() const { return _currentAdContent != nullptr; }
    bool IsAdAvailable() const { return _nextAdContent != nullptr; }

    void Configure(std::vector<CrossPromoAdData> creatives) { _adsQueue = AdsWaterfall(std::move(creatives)); }
    /// Ends, for the run, when no creative can be shown.
    engine::Routine RunLoadingCycleAsync();

    /// A show that starts calls no callback: its success is the opened step.
    void ShowAd(const std::string& placement, const AdCallback& callback);
    void HideAd(const AdCallback& callback);

    /// Makes the next content the current one; only a refresh may replace one that is showing.
    Content CheckoutAdContentToShow(const AdCallback& callback, bool isRefresh);
    virtual void ShowAdContent(const std::string& placement, const Content& content);

protected:
    virtual Content LoadAdContent(const CrossPromoAdData& data) = 0;
    virtual bool IsAdContentValid(const AdContent& content, std::string& error) = 0;
    virtual void HideAdContent(const Content& content, const AdCallback& callback) = 0;
    virtual void FullyWatchAdContentReaction() {}
    virtual void RefreshAdContent(const Content& content);

    ContentProviderManager _providers;

private:
    /// False when the creative can't be used.
    bool LoadNext(const CrossPromoAdData& data);
    void Listen(AdContent& content);
    void ListenToViewer(AdContent& content);
    /// Stops listening to the current content, and hands it over.
    Content Release();
    CrossPromoAdActionParams Report(const AdContent& content,
                                    AdActionResultType result = AdActionResultType::Unknown) const;

    CrossPromoAdType _type;
    AdsWaterfall _adsQueue;
    std::string _placement;
    Content _currentAdContent;
    Content _nextAdContent;
};

}  // namespace MorvaneSDK
