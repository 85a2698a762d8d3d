#include "sdk/analytics/user/analytics_services_events.h"

#include "engine/storage/preferences.h"
#include "sdk/analytics/vendors/apps_flyer.h"
#include "sdk/analytics/vendors/firebase.h"
#include "sdk/analytics/vendors/vantor_service.h"
#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"

namespace MorvaneSDK::AnalyticsServicesEvents {

using namespace engine;

namespace {

constexpr float ID_CHECK_SECONDS = 30;
constexpr const char* FIREBASE_ID_SENT_KEY = "Morvane.Analytics.FirebaseIdSent";

Routine WatchAppsFlyerId(const AppsFlyerAnalyticsService* appsFlyer, VantorAnalyticsService* vantor) {
    std::string id = appsFlyer->GetUserId();
    vantor->SetAppsFlyerId(id, ServiceStatus::Initialized);
    while (true) {
        co_await RealSeconds{ID_CHECK_SECONDS};
        const std::string previous = std::exchange(id, appsFlyer->GetUserId());
        if (id != previous) vantor->SetAppsFlyerId(id, ServiceStatus::Updated);
    }
}

}  // namespace

void StartAppsFlyerIdCheck() {
    const auto* appsFlyer = Resolve<AppsFlyerAnalyticsService>();
    auto* vantor = Resolve<VantorAnalyticsService>();
    if (appsFlyer && vantor) Runner().Run(WatchAppsFlyerId(appsFlyer, vantor));
}

void SendFirebaseIdIfNeeded() {
    const auto* firebase = Resolve<FirebaseAnalyticsService>();
    auto* vantor = Resolve<VantorAnalyticsService>();
    if (!firebase || !vantor || Preferences::GetInt(FIREBASE_ID_SENT_KEY) == 1) return;
    firebase->GetAnalyticsInstanceIdAsync([vantor](const std::optional<std::string>& id) {
        if (!id) return;
        vantor->SendEvent("sdk_fbs_app_instance_id", {{"app_instance_id", *id}}, FORCE);
        Preferences::SetInt(FIREBASE_ID_SENT_KEY, 1);
    });
}

}  // namespace MorvaneSDK::AnalyticsServicesEvents
