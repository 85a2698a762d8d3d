/*
 * Makes the SDK's components and assets known to the application, then hands one shared service
 * locator to the modules so that each can add its part to it. The types come first, and the
 * modules' setup follows.
 */
#include "sdk/sdk.h"

#include "sdk/ads/advertising_module.h"
#include "sdk/analytics/analytics.h"
#include "sdk/audio/audio_module_config.h"
#include "sdk/consent/morvane_privacy_policy.h"
#include "sdk/consent/privacy_policy_service.h"
#include "sdk/consent/privacy_popup.h"
#include "sdk/core/morvane.h"
#include "sdk/core/small_components.h"
#include "sdk/crosspromo/banner_view.h"
#include "sdk/crosspromo/cross_promo_module.h"
#include "sdk/crosspromo/in_game_ads_view.h"
#include "sdk/remoteconfig/remote_config_handlers.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/watchdog/anr_checker.h"
#include "sdk/web/web_presenter.h"

using namespace MorvaneSDK;

void RegisterSdk(engine::Application& application) {
    application.Register<Morvane, Settings, RemoteConfigDefaults, MonoAnrChecker>();
    // These two copy remote values into the game's own preferences, hence the other namespace.
    application.Register<Shimra::FirebaseRemoteConfigHandler, Shimra::GameAnalyticsRemoteConfigHandler>();
    application.Register<Module::Audio::AudioModuleConfig, Module::AnrChecker::CheckerSettingsSO>();
    application
        .Register<PrivacyPolicyController, PrivacyWindowView, DevelopmentBuild, DestroyButton, TMPTextLocalizer>();
    application.Register<CrossPromoAdViewCanvas, CrossPromoBannerView>();
    // The ad panel has fields that refer to an AdVideoPlayer and a Loader, so those types are
    // registered along with it.
    application.Register<InGameAdsViewController, InGameAdsViewSizeValidator, AdVideoPlayer, Loader>();

    ServiceLocator& locator = Morvane::ServiceLocator();
    ConfigurePrivacyPolicy(locator);
    RegisterAnalytics(application);
    ConfigureAdvertising(locator);
    ConfigureCrossPromo(locator);
    // This only adds an installer; whether the in-app presenter gets bound is decided later, by
    // the installer's own check of the settings.
    ConfigureWebPresenter(locator);
    MorvanePrivacyPolicy::Setup();
}
