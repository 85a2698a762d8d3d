#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "sdk/analytics/module/analytics_service.h"
#include "sdk/analytics/user/analytics_user_service.h"

namespace MorvaneSDK {

/// Turns the facts about the user into the maker's events.
class VantorAnalyticsUser : public IAnalyticsUser {
public:
    explicit VantorAnalyticsUser(IAnalytics& analytics) : _analytics(analytics) {}

    void SendUserInfo(const Properties& data) override;
    void SendAppBackground() override;
    /// Sends nothing unless the app has been in the background: the system also reports the launch as a return.
    void SendAppForeground() override;
    void SendMorvaneSdkInited(const MorvaneInitInfo& info) override;
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;

private:
    IAnalytics& _analytics;
    std::optional<engine::WallTime> _backgroundTimestamp;  ///< In UTC, which a journey across time zones doesn't move.
};

class VantorAnalyticsConversion : public IAnalyticsConversion {
public:
    explicit VantorAnalyticsConversion(IAnalytics& analytics) : _analytics(analytics) {}

    void SendConversion(const std::string& serviceName, const Properties& data) override;

private:
    IAnalytics& _analytics;
};

}  // namespace MorvaneSDK
