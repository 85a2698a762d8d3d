/*
 * Binds each platform interface to its desktop implementation in one function. The type in the
 * angle brackets is the interface that callers ask for, as in `Get<IMediationClient>()`, so code
 * that uses a service doesn't name its desktop class. The implementations also reach one another
 * through this lookup.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/desktop_ad_networks.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_attribution.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/desktop/desktop_watchdog.h"
#include "platform/desktop/desktop_web_view.h"
#include "platform/desktop/page_viewer.h"
#include "platform/services.h"

namespace platform {

// Has to run before anything asks for these services through `Get`.
void InstallDesktop(engine::Application& application) {
    application.Register<ConsentForm, HouseAd, HouseBanner, PageViewer>();

    Provide<IDevice>(std::make_shared<DesktopDevice>(application));
    Provide<IAppUtility>(std::make_shared<DesktopAppUtility>(application));
    Provide<IHaptics>(std::make_shared<DesktopHaptics>());
    Provide<IReview>(std::make_shared<DesktopReview>());
    Provide<INotifications>(std::make_shared<DesktopNotifications>());
    Provide<IStallWatchdog>(std::make_shared<DesktopWatchdog>(application));
    Provide<IWebViewFactory>(std::make_shared<DesktopWebViews>());

    Provide<IConsentClient>(std::make_shared<DesktopConsent>());
    // `DesktopGameAnalytics` looks this one up when it subscribes to impression revenue, not when
    // it is constructed, so the order of these two lines doesn't matter to it.
    Provide<IMediationClient>(std::make_shared<DesktopMediation>());
    Provide<IAdBidder>(std::make_shared<DesktopAdBidder>());
    Provide<IAudienceNetwork>(std::make_shared<DesktopAudienceNetwork>());

    Provide<IRemoteConfigClient>(std::make_shared<DesktopRemoteConfig>());
    Provide<IAppMetrica>(std::make_shared<DesktopAppMetrica>());
    // Opens its store links through the `IDevice` provided above.
    Provide<IAppsFlyer>(std::make_shared<DesktopAppsFlyer>());
    Provide<IFacebook>(std::make_shared<DesktopFacebook>());
    Provide<IFirebase>(std::make_shared<DesktopFirebase>());
    Provide<IGameAnalytics>(std::make_shared<DesktopGameAnalytics>());
    Provide<IVantorAnalyticsPlugin>(std::make_shared<DesktopVantorAnalyticsPlugin>());
}

}  // namespace platform
