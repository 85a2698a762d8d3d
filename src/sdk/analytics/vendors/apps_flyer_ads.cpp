#include "sdk/analytics/vendors/apps_flyer_ads.h"

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/analytics/vendors/apps_flyer.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

using platform::IAppsFlyer;
using platform::IDevice;

namespace {

IAppsFlyer::MediationNetwork NetworkOf(const std::string& mediationName) {
    using enum IAppsFlyer::MediationNetwork;
    if (mediationName == "IronSource") return IronSource;
    if (mediationName == "AppLovin") return AppLovinMax;
    if (mediationName != "Editor") LogError("Not supported mediation: {}.", mediationName);
    return CustomMediation;
}

/// The ad, then `more`, then the game that showed it.
Properties ParametersOf(const CrossPromoAdActionParams& ad, const Properties& more = {}) {
    Properties parameters{{"af_adset", ad.adTypeName}, {"af_ad", ad.creativeName}, {"af_ad_id", ad.creativeId}};
    parameters.SetAll(more);
    parameters.Set("af_siteid", platform::Get<IDevice>().App().productName);
    return parameters;
}

std::string UrlEncoded(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool isPlain = UNRESERVED.find(byte) != std::string_view::npos;
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string ClickTrackingUrl(const std::string& appId, const Properties& parameters) {
    std::string url = platform::Get<IAppsFlyer>().ClickTrackingEndpoint() + UrlEncoded(appId);
    char separator = '?';
    for (const auto& [key, value] : parameters) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), UrlEncoded(key), UrlEncoded(value.ToString()));
    }
    return url;
}

}  // namespace

void AppsFlyerAnalyticsMediationAds::SendAdImpressionReceived(const MediationAdActionParams& ad) {
    platform::Get<IAppsFlyer>().LogAdRevenue(ad.adNetworkName, NetworkOf(ad.mediationName), ad.revenue, "USD");
    Morvane::Logger().LogEvent(
        "AppsFlyer (Revenue SDK Connector)",
        fmt::format("Mediation: {}, AdNetwork: {}, Revenue: {}", ad.mediationName, ad.adNetworkName, ad.revenue));
}

void AppsFlyerAnalyticsCrossPromoAds::SendAdImpressionReceived(const CrossPromoAdActionParams& ad) {
    const Properties parameters = ParametersOf(ad);
    platform::Get<IAppsFlyer>().RecordCrossPromoteImpression(ad.platformAppId, ad.campaignName,
                                                             ToAppsFlyerParameters(parameters));
    Properties logged{{"af_appid", ad.platformAppId}, {"af_campaign", ad.campaignName}};
    logged.SetAll(parameters);
    Morvane::Logger().LogEvent(AppsFlyerListener::SERVICE_NAME, "af_cross_promotion_impression", logged);
}

AppsFlyerCrossPromoClickProcessor::AppsFlyerCrossPromoClickProcessor() {
    Resolve<AppsFlyerListener>()->OnCrossPromoLinkGenerated.Add(
        [](const std::string& link) { LogInfo("CrossPromo link: {}", link); });
}

void AppsFlyerCrossPromoClickProcessor::OnClick(const CrossPromoAdActionParams& ad) {
    const Properties parameters = ParametersOf(ad, {{"af_campaign", ad.campaignName}});
    platform::Get<IAppsFlyer>().AttributeAndOpenStore(ad.platformAppId, ad.campaignName,
                                                      ToAppsFlyerParameters(parameters));
    // Offline the client can't make its link, and the tap would seem to have done nothing.
    IDevice& device = platform::Get<IDevice>();
    if (!device.IsOnline()) device.OpenUrl(ClickTrackingUrl(ad.platformAppId, parameters));
    Morvane::Logger().LogEvent(AppsFlyerListener::SERVICE_NAME, "af_cross_promotion", parameters);
}

}  // namespace MorvaneSDK
