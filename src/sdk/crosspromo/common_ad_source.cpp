/*
 * Keeps one creative of an ad type loaded ahead, hands it over to be shown on request, and reports
 * what happens to it. The loading cycle fills _nextAdContent, CheckoutAdContentToShow moves it to
 * _currentAdContent and listens to its events, and Release stops listening when it closes or gives
 * way to another. Emptying _nextAdContent is what sets the cycle loading again. Subclasses load,
 * validate and hide the content.
 */
#include "sdk/crosspromo/common_ad_source.h"

#include "sdk/core/csharp_utility.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

using enum AdActionResultType;

// Seconds.
constexpr float DefaultCheckForNextAdsLoading = 1;
constexpr float NextAdsLoadingDelayAfterErrorAttempt = 2;

bool IsLocal(const CrossPromoAdData& data) {
    return data.SourceType == ContentSourceType::Resources || data.SourceType == ContentSourceType::Atlas;
}

}  // namespace

Routine CommonAdSource::RunLoadingCycleAsync() {
    if (_adsQueue.Count() == 0) co_return;
    // Each pass tries one creative, once the slot for the next one is empty. A shipped creative
    // that fails to load is removed and another is tried at once; a web creative that fails stays,
    // and the next try comes 2 seconds later.
    while (true) {
        while (_nextAdContent) co_await RealSeconds{DefaultCheckForNextAdsLoading};
        const std::optional<CrossPromoAdData> data = _adsQueue.GetNextItem();
        if (!data) break;

        // Starts as true so that an exception leads to the pause as well. The pause stands after
        // the handler because co_await is not allowed inside a catch block.
        bool mustWait = true;
        try {
            const bool isLoaded = LoadNext(*data);
            // Broken art that ships with the game stays broken, but the web may do better next time.
            if (!isLoaded && IsLocal(*data)) _adsQueue.RemoveItem(*data);
            mustWait = !isLoaded && !IsLocal(*data);
        } catch (const std::exception& failure) {
            LogInfo("[CrossPromo] loading with exception: {}.", failure.what());
        }
        if (mustWait) co_await RealSeconds{NextAdsLoadingDelayAfterErrorAttempt};
    }
    LogInfo("[CrossPromo] [{}] Impression queue is empty.", Identifier());
    // What is on screen is still remembered, so that it can be hidden.
    LogInfo("[CrossPromo] [{}] Exit from loading cycle.", Identifier());
}

bool CommonAdSource::LoadNext(const CrossPromoAdData& data) {
    const Content content = LoadAdContent(data);
    content->AdData = data;
    if (std::string error; !IsAdContentValid(*content, error)) {
        LogError("[CrossPromo] [{}] ad config is not valid: CreativeId: {} Error: {}", Identifier(), data.CreativeId,
                 error);
        return false;
    }
    LogInfo("[CrossPromo] [{}] next ad content is available", Identifier());
    // Filled before the report, so that a handler that asks IsAdAvailable() gets true.
    _nextAdContent = content;
    OnAdRespond(Report(*content, Success));
    return true;
}

void CommonAdSource::ShowAd(const std::string& placement, const AdCallback& callback) {
    if (const Content content = CheckoutAdContentToShow(callback, false)) ShowAdContent(placement, content);
}

void CommonAdSource::HideAd(const AdCallback& callback) {
    if (!_currentAdContent) return Answer(callback, Success);
    // The copy keeps the content alive through the call: a close event raised on the way makes
    // Release empty _currentAdContent, and a reference to that member would become null with it.
    HideAdContent(Content(_currentAdContent), callback);
}

CommonAdSource::Content CommonAdSource::CheckoutAdContentToShow(const AdCallback& callback, bool isRefresh) {
    if ((_currentAdContent && !isRefresh) || !_nextAdContent) {
        Answer(callback, NotAvailable);
        return nullptr;
    }
    Release();
    const Content next = std::exchange(_nextAdContent, nullptr);
    if (!IsReachable(next->AdData)) return nullptr;
    Listen(*next);
    return _currentAdContent = next;
}

void CommonAdSource::ShowAdContent(const std::string& placement, const Content& content) {
    _placement = content->Placement = placement;
    AdsWaterfall::MarkAdShowStatus(content->AdData, true);
}

void CommonAdSource::RefreshAdContent(const Content& content) {
    content->Placement = _placement;
    AdsWaterfall::MarkAdShowStatus(content->AdData, true);
    LogInfo("[CrossPromo] [{}] Refresh ad content.", Identifier());
    // A refresh is reported as new data, not as another opening, so the click and watch handlers
    // are attached here instead of waiting for OnAdShow.
    ListenToViewer(*content);
    OnAdDataRefreshed(Report(*content));
}

// Whoever raises a content's event holds the content meanwhile, so the handlers may refer to it.
void CommonAdSource::Listen(AdContent& content) {
    // Removes itself first, so that a second show event of this content neither attaches the
    // viewer handlers twice nor reports a second opening.
    content.OnAdShow.Add(this, [this, &content] {
        content.OnAdShow.RemoveAll(this);
        ListenToViewer(content);
        OnAdOpened(Report(content, Success));
        OnAdImpression(Report(content));
    });
    // This handler is attached only while the content is current, so Release has one to return.
    // The returned pointer keeps the content alive until the report is delivered.
    content.OnAdClose.Add(this, [this](AdActionResultType result) { OnAdClosed(Report(*Release(), result)); });
    // A failure to play goes out as an opened step with an Error result, so listeners of that step
    // must look at the result.
    content.OnAdPlayError.Add(this, [this, &content](const std::string& error) {
        CrossPromoAdActionParams report = Report(content, Error);
        report.errorCode = -1;
        report.errorMessage = error;
        OnAdOpened(report);
    });
    content.OnAdLoadingTimeout.Add(this, [this, &content](int retry, int timeout) {
        LogInfo("{}AdData {} timeout", Identifier(), content.Placement);
        CrossPromoAdActionParams report = Report(content);
        report.retry = retry;
        report.timeout = timeout;
        OnAdLoadingTimeout(report);
    });
}

void CommonAdSource::ListenToViewer(AdContent& content) {
    content.OnAdClicked.Add(this, [this, &content] { OnAdClicked(Report(content)); });
    content.OnAdFullyWatched.Add(this, [this, &content] {
        // Reported first, as an override of the reaction may already replace the content.
        OnAdsFullyWatch(Report(content));
        FullyWatchAdContentReaction();
    });
}

CommonAdSource::Content CommonAdSource::Release() {
    Content content = std::exchange(_currentAdContent, nullptr);
    if (!content) return nullptr;
    // The events carry different arguments, so they are gathered by their common base. An event
    // newly used in Listen or ListenToViewer belongs in this list too, or its handler would stay
    // attached after the content is released.
    for (EventBase* event : std::initializer_list<EventBase*>{&content->OnAdShow, &content->OnAdClose,
                                                              &content->OnAdClicked, &content->OnAdFullyWatched,
                                                              &content->OnAdPlayError, &content->OnAdLoadingTimeout}) {
        event->RemoveAll(this);
    }
    return content;
}

CrossPromoAdActionParams CommonAdSource::Report(const AdContent& content, AdActionResultType result) const {
    const CrossPromoAdData& data = content.AdData;
    CrossPromoAdActionParams report;
    report.adType = ToAdType(_type);
    report.adTypeName = _type == CrossPromoAdType::Banner ? "BannerAds" : "InGameAds";
    report.actionResultType = result;
    report.mediationName = CROSS_PROMO_NAME;
    if (!CSharpUtility::IsBlank(content.Placement)) report.placement = content.Placement;
    report.creativeName = data.CreativeName;
    report.creativeId = data.CreativeId;
    report.appName = data.AppName;
    report.campaignName = data.CampaignName;
    report.platformAppId = data.AndroidAppId;
    report.sourceType = IsLocal(data) ? "local" : data.SourceType == ContentSourceType::Url ? "remote" : "unknown";
    return report;
}

}  // namespace MorvaneSDK
