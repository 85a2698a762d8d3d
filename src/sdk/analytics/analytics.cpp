/*
 * Wires up analytics at startup: the game's own reporters are registered with the application, and
 * the SDK's module and vendors are configured through one shared service locator.
 */
#include "sdk/analytics/analytics.h"

#include "sdk/analytics/events_analytics.h"
#include "sdk/analytics/events_analytics_screens.h"
#include "sdk/analytics/inventory_eat.h"
#include "sdk/analytics/module/analytics_module.h"
#include "sdk/analytics/remote_analytics_handlers.h"
#include "sdk/analytics/vendors/app_metrica.h"
#include "sdk/analytics/vendors/apps_flyer.h"
#include "sdk/analytics/vendors/eventless_vendors.h"
#include "sdk/analytics/vendors/firebase.h"
#include "sdk/analytics/vendors/vantor_service.h"
#include "sdk/core/morvane.h"
#include "sdk/remoteconfig/remote_config_service.h"

using namespace MorvaneSDK;

void RegisterAnalytics(engine::Application& application) {
    application.Register<EventsAnalytics, ScreenOpenEvent, ScreenActionEvent, InventoryEat>();
    application.Register<FirebaseRemoteFiltersHandler, FirebaseRemoteConfigReporter>();

    ServiceLocator& locator = Morvane::ServiceLocator();
    // The module goes in ahead of the vendors, which then get the same locator; keep a new vendor
    // below this line.
    ConfigureAnalyticsModule(locator);
    Module::AppMetricaSDK::Configure(locator);
    ConfigureAppsFlyer(locator);
    ConfigureFirebase(locator);
    ConfigureGameAnalytics(locator);
    ConfigureFacebook(locator);
    Module::VantorAnalytics::Analytics::Configure(locator);
    // Takes no locator, and runs after every vendor above has been configured.
    RemoteConfigService::BeforeSceneLoaded();
}
