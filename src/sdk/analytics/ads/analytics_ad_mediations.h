/*
 * Declares one adapter for two kinds of report, the start of a mediation and the requests of its
 * custom adapters, and sends each as an analytics event. It implements both interfaces, so a
 * single object can be registered for either.
 */
#pragma once

#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

/// Turns the start of an ad network, and the pre-bid requests made for it, into events.
class AnalyticsAdMediations : public IAnalyticsAdMediations, public IAnalyticsAdMediationsWithCustomAdapters {
public:
    using Request = const CustomAdapterRequestAdData&;

    explicit AnalyticsAdMediations(IAnalytics& analytics) : _analytics(analytics) {}

    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName) override;
    void SendMediationInitFail(const std::string& mediationName) override;

    void SendCustomAdapterAdRequestStart(Request request) override;
    void SendCustomAdapterAdRequestSuccess(Request request) override;
    void SendCustomAdapterAdRequestFail(Request request) override;
    void SendCustomAdapterAdRequestTimeout(Request request) override;

private:
    void Send(Request request, std::string_view step, const Properties& outcome) const;

    // Held by reference and not owned, so the analytics service has to outlive this adapter.
    IAnalytics& _analytics;
};

}  // namespace MorvaneSDK
