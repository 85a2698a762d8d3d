#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "sdk/analytics/module/analytics_service.h"

/// Blocks events by their exact names.
class EventFilter : public MorvaneSDK::IEventFilter {
public:
    explicit EventFilter(const std::vector<std::string>& blockedEvents)
        : _blockedEventsHashSet(blockedEvents.begin(), blockedEvents.end()) {}

    bool CanSendEvent(const std::string& eventName) const override {
        return !_blockedEventsHashSet.contains(eventName);
    }

private:
    std::set<std::string> _blockedEventsHashSet;
};

/// Gives the services the filters of the remote configuration. One that is absent or malformed leaves the old one.
class FirebaseRemoteFiltersHandler : public engine::Component {
private:
    void Created() override;
    static void SaveLocallyValuesFromRemoteConfig();
    static std::unique_ptr<EventFilter> TryGetRemoteFilter(const std::string& remoteKey);
};

/// Tells the maker's analytics which group of which A/B test the remote configuration has put this install in.
class FirebaseRemoteConfigReporter : public engine::Component {
public:
    static void Describe(engine::Fields<FirebaseRemoteConfigReporter>& fields);

private:
    void Created() override;
    void HandleRemoteConfigFBS() const;

    std::string _abGroupKey;
    std::string _abTestNameKey;
};
