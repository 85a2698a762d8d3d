/*
 * Connects two ad networks to the mediation: one by asking for a bid ahead of each load, the other
 * by starting its SDK and setting its data options. RequestBid picks slots and sizes for the ad
 * type, and Request runs a single attempt. The outcome reaches the mediation as a local extra
 * parameter on the ad unit, so the load of that unit has to wait until RequestBid has ended.
 */
#include "sdk/ads/ad_network_adapters.h"

#include "platform/mediation_client.h"
#include "platform/services.h"
#include "sdk/analytics/ad_reports.h"
#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"

namespace MorvaneSDK {
namespace {

using platform::IAdBidder;
using Kind = IAdBidder::Request::Kind;

// The limits that Request passes to its wait: full-screen ads get half as long again as banners.
constexpr float BANNER_TIMEOUT = 10;
constexpr float FULL_SCREEN_TIMEOUT = 15;

IAdBidder::Request VideoRequest(const PlatformSpecificStringSetting& slot) {
    return {.kind = Kind::Video, .slotId = slot.Value(), .width = 320, .height = 480};
}

}  // namespace

void AmazonAdsAdapter::Initialize() {
    LogInfo("AmazonAdsAdapter: Initializing started.");
    auto& client = platform::Get<IAdBidder>();
    client.Initialize({.appId = Morvane::Settings()._amazonSettings._appId.Value(),
                       .logging = Morvane::Settings()._loggingSettings.IsExternalSdkInfoLogEnabled(),
                       .useGeolocation = false,
                       .mraidPolicy = "CUSTOM",
                       .adNetwork = "MAX",
                       .mraidVersions = {"1.0", "2.0", "3.0"}});
    LogInfo("AmazonAdsAdapter: Amazon is initialized: {}, test mode: {}, is get location enabled {}",
            client.IsInitialized(), client.IsTestMode(), client.IsLocationEnabled());
}

// The ad unit id is taken by value, because the routine outlives the call that starts it. The
// settings are held by reference and read again after the first await, so they have to stay in
// place until the routine ends.
engine::Routine AmazonAdsAdapter::RequestBid(AdType type, std::string adUnitId) {
    const AmazonSettings& slots = Morvane::Settings()._amazonSettings;
    if (type == AdType::Banner) {
        const IAdBidder::Request banner{.slotId = slots._bannerSlotId.Value(), .width = 320, .height = 50};
        co_await Request({type, adUnitId, "Banner", banner, BANNER_TIMEOUT});
    } else if (type == AdType::RewardedVideo) {
        co_await Request({type, adUnitId, "Video", VideoRequest(slots._rewardSlotId), FULL_SCREEN_TIMEOUT});
    } else if (type == AdType::Interstitial) {
        const IAdBidder::Request video = VideoRequest(slots._interVideoSlotId);
        // The static slot is tried only when the video brought no bid, whether through an error or
        // a timeout. The two attempts run one after the other, so their limits add up: 15 + 15 =
        // 30.
        if (co_await Request({type, adUnitId, "Video", video, FULL_SCREEN_TIMEOUT})) co_return;
        const IAdBidder::Request still{.kind = Kind::Interstitial, .slotId = slots._interStaticSlotId.Value()};
        co_await Request({type, adUnitId, "Static", still, FULL_SCREEN_TIMEOUT});
    } else {
        // Other types end here without a request, and the mediation gets no parameter.
        LogError("AmazonAdsAdapter: Unsupported AdType: {}", engine::EnumName(type));
    }
}

engine::Task<bool> AmazonAdsAdapter::Request(Bid bid) {
    // Analytics may be absent: each report is guarded, and the bid goes on without it.
    auto* analytics = Resolve<IAnalyticsMediationAdsService>();
    CustomAdapterRequestAdData report{
        .mediation = "AppLovin", .adapter = "Amazon Ad Marketplace", .adType = bid.type, .data = {{"type", bid.kind}}};
    if (analytics) analytics->SendCustomAdapterAdRequestStart(report);
    LogInfo("AmazonAdsAdapter: Start {} request", bid.kind);

    // Shared, since the answer may come after the wait has given up.
    const auto answer = std::make_shared<std::optional<IAdBidder::Answer>>();
    const float start = engine::Time::Real();
    platform::Get<IAdBidder>().RequestBid(bid.request, [answer](const IAdBidder::Answer& given) { *answer = given; });
    co_await RoutinesUtility::WaitWhile(bid.timeout, [answer] { return answer->has_value(); });
    // Measured before the outcome is examined, so timeout, failure and success all carry it: a
    // start at 100 and an end at 102.5 give 2.5. The start report went out with 0.
    report.time = engine::Time::Real() - start;

    auto& mediation = platform::Get<platform::IMediationClient>();
    const std::optional<IAdBidder::Answer>& received = *answer;
    // A timeout sets no parameter on the ad unit, and its report keeps error code 0.
    if (!received) {
        if (analytics) analytics->SendCustomAdapterAdRequestTimeout(report);
    } else if (const auto& error = received->error) {
        // A refusal is passed on as well, under a key of its own, so the mediation can tell it
        // from silence.
        mediation.SetLocalExtraParameter(bid.adUnitId, "amazon_ad_error", error->message);
        LogWarning("AmazonAdsAdapter: {}: Failed to request ad: Code: {} Message: {}", bid.kind, error->code,
                   error->message);
        report.errorCode = error->code;
        report.errorMessage = error->message;
        if (analytics) analytics->SendCustomAdapterAdRequestFail(report);
    } else {
        mediation.SetLocalExtraParameter(bid.adUnitId, "amazon_ad_response", received->response);
        LogInfo("AmazonAdsAdapter: {}: Request succeed.", bid.kind);
        if (analytics) analytics->SendCustomAdapterAdRequestSuccess(report);
        co_return true;
    }
    co_return false;
}

void FacebookAdsAdapter::Initialize() {
    // The flag is raised before the work, so a repeated call returns at once. It belongs to this
    // adapter object, not to the network.
    if (std::exchange(_isInitialized, true)) return;
    auto& network = platform::Get<platform::IAudienceNetwork>();
    LogInfo("Initializing Facebook Ads Adapter: {}", network.Build());
    network.Initialize();
}

// Has no run-once guard and doesn't look at the flag: each call goes straight to the network.
void FacebookAdsAdapter::SetDataProcessingOptions() {
    LogInfo("Enable Facebook Audience Network LDU");
    platform::Get<platform::IAudienceNetwork>().SetDataProcessingOptions({"LDU"}, 0, 0);
}

}  // namespace MorvaneSDK
