#include "sdk/analytics/user/analytics_user_service.h"

#include "sdk/core/app_state.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

AnalyticsUserService::AnalyticsUserService() {
    Resolve<InitObserver>()->OnInitDataReady.Add(this, [this](const MorvaneInitInfo& info) {
        _analyticsUsers.Tell(&IAnalyticsUser::SendMorvaneSdkInited, info);
    });
    AppState::OnForeground.Add(this, [this] { _analyticsUsers.Tell(&IAnalyticsUser::SendAppForeground); });
    AppState::OnBackground.Add(this, [this] { _analyticsUsers.Tell(&IAnalyticsUser::SendAppBackground); });
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> adapter) {
    _analyticsConversion.Add(std::move(adapter));
}

void AnalyticsUserService::RegisterConversionSource(IConversionSource& source) {
    source.OnConversionDataReceived.RemoveAll(this);
    source.OnConversionDataReceived.Add(this, &AnalyticsUserService::SendConversion);
}

void AnalyticsUserService::SendUserInfo() {
    _analyticsUsers.Tell(&IAnalyticsUser::SendUserInfo, _userAnalyticsInfo.ToDictionary());
}

void AnalyticsUserService::SendCmpClosed(const CmpInfo& info) {
    _analyticsUsers.Tell(&IAnalyticsUser::SendCmpClosed, info);
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    _analyticsUsers.Tell(&IAnalyticsUser::SendTryShowUpdateCmp, formNumber);
}

void AnalyticsUserService::SendConversion(const IConversionSource& source, const Properties& data) {
    _analyticsConversion.Tell(&IAnalyticsConversion::SendConversion, source.ServiceName(), data);
}

}  // namespace MorvaneSDK
