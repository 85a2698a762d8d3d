#include "sdk/analytics/module/analytics_service.h"

#include "sdk/core/csharp_utility.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

void AbstractAnalyticsService::SendEvent(const std::string& eventName, const Properties& properties, bool force) {
    if (ShouldSendEvent(eventName)) SendEventToService(eventName, properties, force);
}

bool AbstractAnalyticsService::ShouldSendEvent(const std::string& eventName) const {
    if (CSharpUtility::IsBlank(eventName)) {
        LogError("{} : has empty event name", _serviceName);
        return false;
    }
    if (!EventFilter() || EventFilter()->CanSendEvent(eventName)) return true;
    LogInfo("{} : {} was blocked by filter", _serviceName, eventName);
    return false;
}

bool AbstractAnalyticsService::IsClientLogEnabled() {
    return Resolve<LoggingSettings>()->IsExternalSdkInfoLogEnabled();
}

}  // namespace MorvaneSDK
