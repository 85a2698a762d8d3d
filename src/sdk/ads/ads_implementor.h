#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "sdk/ads/ad_events.h"
#include "sdk/core/initializable.h"

namespace MorvaneSDK {

/// One ad type of one mediation service: it loads and shows the ads, and reports their steps.
class EventAdsImplementor {
public:
    EventAdsImplementor(AdType type, std::string mediationName)
        : _type(type), _mediationName(std::move(mediationName)) {}
    virtual ~EventAdsImplementor() = default;

    AdType Type() const { return _type; }

    virtual bool HasAd() const = 0;
    virtual void Show(const std::string& placement) = 0;
    /// Only banners can be taken off the screen.
    virtual void Hide() {}

    void ReportNeeded(const std::string& placement);

    AdEvents::Step OnImpressionDataReceive;
    AdEvents::Step OnAdRequested;
    AdEvents::Step OnAdRespond;
    AdEvents::Step OnAdTryShow;
    AdEvents::Step OnAdOpened;
    AdEvents::Step OnAdClosed;
    AdEvents::Step OnAdClick;
    AdEvents::Step OnAdFullyWatch;
    AdEvents::Step OnAdNeeded;

protected:
    MediationAdActionParams NewReport(AdActionResultType result) const;

    void ReportResponse(const MediationAdActionParams& report);
    void ReportTryShow(const std::string& placement);
    void ReportOpened(const MediationAdActionParams& report);
    void ReportFullyWatched(const MediationAdActionParams& report);
    /// Fills in the result: a rewarded video that was not fully watched was skipped.
    void ReportClosed(MediationAdActionParams report);

    bool isFullyWatched = false;
    std::string cachedPlacement;
    std::string lastLoadedCreativeId;

private:
    AdType _type;
    std::string _mediationName;
};

/// An implementor that holds its loads back until the settings allow them.
class AdsLoader : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;

    void LoadAd();

protected:
    virtual engine::Routine LoadRoutine() = 0;

private:
    engine::Routine LoadWhenAllowed();
    void StartLoadingAd();

    bool _isWaitingToLoad = false;
    engine::RoutineHandle _load;
};

/// A mediation service.
class IAdvertisingService : public AbstractInitializable {
public:
    virtual std::string ServiceName() const = 0;
    virtual std::string Version() const = 0;
    /// Nothing for a type that the service doesn't serve.
    virtual EventAdsImplementor* Implementor(AdType type) = 0;
};

}  // namespace MorvaneSDK
