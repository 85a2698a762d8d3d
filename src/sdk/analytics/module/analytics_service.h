#pragma once

#include <memory>
#include <string>

#include "engine/core/per_run.h"
#include "sdk/core/initializable.h"
#include "sdk/core/properties.h"

namespace MorvaneSDK {

/// One analytics vendor, as those who send events see it.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual std::string ServiceName() const = 0;
    /// `force` asks a service that batches its events to transmit them now.
    virtual void SendEvent(const std::string& eventName, const Properties& properties = {}, bool force = false) = 0;
};

/// Reads better than a bare `true` as the last argument of `SendEvent`.
inline constexpr bool FORCE = true;

class IEventFilter {
public:
    virtual ~IEventFilter() = default;

    virtual bool CanSendEvent(const std::string& eventName) const = 0;
};

/// Each service's filter. An empty one lets every event through.
struct AnalyticsFilter {
    using Slot = engine::PerRun<std::unique_ptr<IEventFilter>>;

    static inline Slot VantorAnalyticsFilter;
    static inline Slot AppMetricaAnalyticsFilter;
    static inline Slot GameAnalyticsFilter;
    static inline Slot FacebookAnalyticsFilter;
    static inline Slot FirebaseAnalyticsFilter;
    static inline Slot AppsFlyerAnalyticsFilter;
};

/// Base of the vendors' services: keeps nameless and filtered events from the vendor's client.
class AbstractAnalyticsService : public AbstractInitializable, public IAnalytics {
public:
    std::string ServiceName() const final { return _serviceName; }
    void SendEvent(const std::string& eventName, const Properties& properties = {}, bool force = false) override;

protected:
    AbstractAnalyticsService(std::string serviceName, AnalyticsFilter::Slot& filter)
        : _serviceName(std::move(serviceName)), _filter(filter) {}

    virtual void SendEventToService(const std::string& eventName, const Properties& properties, bool force) = 0;

    /// Whether the vendor's client should be verbose.
    static bool IsClientLogEnabled();

private:
    const IEventFilter* EventFilter() const { return _filter->get(); }
    bool ShouldSendEvent(const std::string& eventName) const;

    std::string _serviceName;
    AnalyticsFilter::Slot& _filter;
};

/// A vendor whose client is started for its own purposes, and takes no events from the SDK.
class EventlessAnalyticsService : public AbstractAnalyticsService {
public:
    /// Not even filtered.
    void SendEvent(const std::string& eventName, const Properties& properties = {}, bool force = false) final {
        SendEventToService(eventName, properties, force);
    }

protected:
    using AbstractAnalyticsService::AbstractAnalyticsService;
};

}  // namespace MorvaneSDK
