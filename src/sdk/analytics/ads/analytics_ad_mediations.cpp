/*
 * Builds the events for a mediation's start and for the requests of its custom adapters, and hands
 * them to analytics. The three start events are sent directly, with `FORCE`. The four request
 * steps go through `Send`, which adds the properties they share and composes the name, so each
 * step supplies only its own outcome.
 */
#include "sdk/analytics/ads/analytics_ad_mediations.h"

#include "engine/core/format.h"
#include "sdk/analytics/ads/ad_event_names.h"

namespace MorvaneSDK {

using namespace AdEventNames;

namespace {

/// As text, not as a number.
Properties::Entry TimeOf(const CustomAdapterRequestAdData& request) {
    return {TimeParameter, engine::FormatGeneral(request.time)};
}

}  // namespace

void AnalyticsAdMediations::SendMediationInit(const std::string& mediationName, const std::string& version) {
    _analytics.SendEvent(InitEventName, {{MediationParameter, mediationName}, {VersionParameter, version}}, FORCE);
}

void AnalyticsAdMediations::SendMediationInitSuccess(const std::string& mediationName) {
    _analytics.SendEvent(InitSuccessEventName, {{MediationParameter, mediationName}}, FORCE);
}

void AnalyticsAdMediations::SendMediationInitFail(const std::string& mediationName) {
    _analytics.SendEvent(InitFailEventName, {{MediationParameter, mediationName}}, FORCE);
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestStart(Request request) {
    // The outcome is empty because the request has only begun; the other three steps all carry its
    // time.
    Send(request, "request", {});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(Request request) {
    Send(request, "response", {TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestFail(Request request) {
    Send(request, "response_error",
         {{ErrorCodeParameter, request.errorCode}, {ErrorMessageParameter, request.errorMessage}, TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(Request request) {
    Send(request, "response_timeout", {TimeOf(request)});
}

void AnalyticsAdMediations::Send(Request request, std::string_view step, const Properties& outcome) const {
    Properties parameters{{MediationParameter, request.mediation}, {AdapterParameter, request.adapter}};
    // The request's own data goes in last, after the shared properties and the outcome. Keep this
    // order, as it can decide which value stands when a key occurs twice.
    parameters.SetAll(outcome);
    parameters.SetAll(request.data);
    // Sent without `FORCE`, unlike the start events. A rewarded request that times out becomes
    // "custom_ad_reward_response_timeout".
    _analytics.SendEvent("custom_" + EventName(request.adType, step), parameters);
}

}  // namespace MorvaneSDK
