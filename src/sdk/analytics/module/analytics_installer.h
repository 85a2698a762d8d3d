#pragma once

#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics/module/analytics_service.h"
#include "sdk/core/service_locator.h"

namespace MorvaneSDK {

class AnalyticsUserService;

/// Gives a vendor's service its adapters once it has started. One that fails gets none, and so never hears of levels,
/// ads or the user.
class AdapterInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AnalyticsService; }

protected:
    void InstallAdaptersOnSuccess(IInitializable& service);

    virtual void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService&) {}
    virtual void InstallAnalyticsGame(AnalyticsGameService&) {}
    virtual void InstallAnalyticsUser(AnalyticsUserService&) {}
    virtual void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService&) {}

private:
    void InstallAdapters();

    engine::HandlerId _waitingForStart = engine::HandlerId::None;
};

/// Binds a vendor's service, if that vendor is switched on.
template <class VendorSettings, class VendorService>
class AbstractAnalyticsInstaller : public AdapterInstaller {
protected:
    /// A vendor's settings are bound only while its switch is on.
    bool IsEnabled() const { return Locator().template Resolve<VendorSettings>() != nullptr; }
    VendorService& Service() const { return *Locator().template Resolve<VendorService>(); }

    void Install() override {
        if (!IsEnabled()) return;
        Locator().template Bind<VendorService>().AsSingleton();
        InstallAdaptersOnSuccess(Service());
    }
};

}  // namespace MorvaneSDK
