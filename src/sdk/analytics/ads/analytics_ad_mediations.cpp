#include "sdk/analytics/ads/analytics_ad_mediations.h"

#include "engine/core/format.h"
#include "sdk/analytics/ads/ad_event_names.h"

namespace MorvaneSDK {

using namespace AdEventNames;

namespace {

/// As text, not as a number.
Properties::Entry TimeOf(const CustomAdapterRequestAdData& request) {
    return {"time", engine::FormatGeneral(request.time)};
}

}  // namespace

void AnalyticsAdMediations::SendMediationInit(const std::string& mediationName, const std::string& version) {
    _analytics.SendEvent("med_sdk_init", {{MEDIATION, mediationName}, {"ver", version}}, FORCE);
}

void AnalyticsAdMediations::SendMediationInitSuccess(const std::string& mediationName) {
    _analytics.SendEvent("med_sdk_init_success", {{MEDIATION, mediationName}}, FORCE);
}

void AnalyticsAdMediations::SendMediationInitFail(const std::string& mediationName) {
    _analytics.SendEvent("med_sdk_init_error", {{MEDIATION, mediationName}}, FORCE);
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestStart(Request request) {
    Send(request, "request", {});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(Request request) {
    Send(request, "response", {TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestFail(Request request) {
    Send(request, "response_error",
         {{ERROR_CODE, request.errorCode}, {ERROR_MESSAGE, request.errorMessage}, TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(Request request) {
    Send(request, "response_timeout", {TimeOf(request)});
}

void AnalyticsAdMediations::Send(Request request, std::string_view step, const Properties& outcome) const {
    Properties parameters{{MEDIATION, request.mediation}, {"adapter", request.adapter}};
    parameters.SetAll(outcome);
    parameters.SetAll(request.data);
    _analytics.SendEvent("custom_" + EventName(request.adType, step), parameters);
}

}  // namespace MorvaneSDK
