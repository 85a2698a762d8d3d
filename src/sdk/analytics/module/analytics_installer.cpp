/*
 * Waits for a vendor's service to start successfully, then passes the SDK's services to the
 * virtual hooks in which an installer adds its adapters.
 */
#include "sdk/analytics/module/analytics_installer.h"

#include "sdk/analytics/user/analytics_user_service.h"

namespace MorvaneSDK {

void AdapterInstaller::InstallAdaptersOnSuccess(IInitializable& service) {
    _waitingForStart = service.OnServiceInitialized.Add([this](IInitializable& reporter, InitializationStatus status) {
        if (status != InitializationStatus::Success) return;
        // Unsubscribing keeps a second success from installing the adapters twice.
        reporter.OnServiceInitialized.Remove(_waitingForStart);
        InstallAdapters();
    });
}

void AdapterInstaller::InstallAdapters() {
    // Only the mediation service may be absent. The other three are dereferenced unchecked, so
    // they must be bound by now.
    if (auto* ads = Locator().Resolve<IAnalyticsMediationAdsService>()) InstallAnalyticsMediationAds(*ads);
    InstallAnalyticsGame(*Locator().Resolve<AnalyticsGameService>());
    InstallAnalyticsUser(*Locator().Resolve<AnalyticsUserService>());
    InstallAnalyticsCrossPromoAds(*Locator().Resolve<IAnalyticsCrossPromoAdsService>());
}

}  // namespace MorvaneSDK
