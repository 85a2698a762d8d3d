/*
 * Builds the step reports of one ad type and holds its loads back until the settings allow them. A
 * mediation's implementor calls the Report methods as its ad moves along, and they keep the
 * placement, creative id and watched flag that later reports need. The expected order is response,
 * try-show, opened, fully watched, closed.
 */
#include "sdk/ads/ads_implementor.h"

#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"

namespace MorvaneSDK {
namespace {

std::string AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "video";
        case AdType::Interstitial: return "interstitial";
        case AdType::Banner: return "banner";
        default: LogError("Unsupported AdType: {}", engine::EnumName(type)); return "";
    }
}

}  // namespace

MediationAdActionParams EventAdsImplementor::NewReport(AdActionResultType result) const {
    MediationAdActionParams report;
    report.adType = _type;
    report.actionResultType = result;
    report.adTypeName = AdTypeName(_type);
    report.mediationName = _mediationName;
    report.placement = cachedPlacement;
    return report;
}

void EventAdsImplementor::ReportNeeded(const std::string& placement) {
    // An ad that is ready gives Unknown, not Success. The placement asked about then replaces the
    // cached one, which belongs to the last show.
    auto report = NewReport(HasAd() ? AdActionResultType::Unknown : AdActionResultType::NotAvailable);
    report.placement = placement;
    OnAdNeeded(report);
}

void EventAdsImplementor::ReportResponse(const MediationAdActionParams& report) {
    // A failed load keeps the id of the last good one.
    if (report.actionResultType == AdActionResultType::Success) lastLoadedCreativeId = report.creativeId;
    OnAdRespond(report);
}

void EventAdsImplementor::ReportTryShow(const std::string& placement) {
    // Stored first, because NewReport reads it.
    cachedPlacement = placement;
    auto report = NewReport(AdActionResultType::Unknown);
    report.creativeId = lastLoadedCreativeId;
    OnAdTryShow(report);
}

void EventAdsImplementor::ReportOpened(const MediationAdActionParams& report) {
    isFullyWatched = false;
    OnAdOpened(report);
}

void EventAdsImplementor::ReportFullyWatched(const MediationAdActionParams& report) {
    isFullyWatched = true;
    OnAdFullyWatch(report);
}

void EventAdsImplementor::ReportClosed(MediationAdActionParams report) {
    // The watched step has to come before the close, or a rewarded video counts as skipped. Other
    // types close with Success either way.
    const bool wasSkipped = !std::exchange(isFullyWatched, false) && _type == AdType::RewardedVideo;
    report.actionResultType = wasSkipped ? AdActionResultType::Skip : AdActionResultType::Success;
    OnAdClosed(report);
}

void AdsLoader::LoadAd() {
    if (_isWaitingToLoad) return LogInfo("{} LoadAd already was requested", engine::TypeName(typeid(*this)));
    LogInfo("{} LoadAd requested", engine::TypeName(typeid(*this)));
    // Raised before the routine starts; set afterwards, it would stay up if the routine finished
    // within Run, and block later loads.
    _isWaitingToLoad = true;
    Runner().Run(LoadWhenAllowed());
}

engine::Routine AdsLoader::LoadWhenAllowed() {
    while (!Morvane::Settings()._advertisingSettings.IsLoadingAllowed(Type())) co_await engine::NextFrame{};
    // Lowered before the load starts, so that a LoadAd made during the load is accepted.
    _isWaitingToLoad = false;
    StartLoadingAd();
}

void AdsLoader::StartLoadingAd() {
    LogInfo("{} LoadAd {} loading available => mediation request", engine::TypeName(typeid(*this)),
            engine::EnumName(Type()));
    // A newer load replaces one still running.
    _load.Stop();
    _load = Runner().Run(LoadRoutine());
}

}  // namespace MorvaneSDK
