#pragma once

#include "engine/core/event.h"
#include "sdk/analytics/module/adapter_set.h"
#include "sdk/analytics/user/user_analytics_info.h"
#include "sdk/consent/cmp_info.h"
#include "sdk/core/init_observer.h"

namespace MorvaneSDK {

/// Hears of the device, the app's comings and goings, and the user's consent.
class IAnalyticsUser : public IConsentReports {
public:
    virtual void SendUserInfo(const Properties& data) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendMorvaneSdkInited(const MorvaneInitInfo& initInfo) = 0;
};

/// Hears what brought the install about.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;

    virtual void SendConversion(const std::string& serviceName, const Properties& data) = 0;
};

/// Knows what brought the install about.
class IConversionSource {
public:
    virtual ~IConversionSource() = default;

    virtual std::string ServiceName() const = 0;

    engine::Event<const IConversionSource&, const Properties&> OnConversionDataReceived;
};

/// Gathers the facts about the user and passes them on to the vendors' adapters.
class AnalyticsUserService : public IConsentReports, public engine::Referable {
public:
    AnalyticsUserService();

    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> adapter) { _analyticsUsers.Add(std::move(adapter)); }
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> adapter);
    /// Harmless twice.
    void RegisterConversionSource(IConversionSource& source);

    void SendUserInfo();
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;

private:
    void SendConversion(const IConversionSource& source, const Properties& data);

    AdapterSet<IAnalyticsUser> _analyticsUsers;
    AdapterSet<IAnalyticsConversion> _analyticsConversion;
    UserAnalyticsInfo _userAnalyticsInfo;
};

}  // namespace MorvaneSDK
