#pragma once

#include <map>
#include <memory>

#include "sdk/crosspromo/api_client.h"
#include "sdk/crosspromo/common_ad_source.h"

namespace MorvaneSDK {

/// Owns a source for each enabled ad type, and raises their steps as its own.
class CrossPromoService : public CrossPromoAdEvents {
public:
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// Nothing for a type that is switched off.
    CommonAdSource* GetAdSource(CrossPromoAdType type) const;
    bool IsAdShowing(CrossPromoAdType type) const;
    bool IsAdAvailable(CrossPromoAdType type) const;
    std::string GetPlacementForAdType(CrossPromoAdType type) const;

    void ShowAd(CrossPromoAdType type, const std::string& placement, const AdCallback& callback);
    void HideAd(CrossPromoAdType type, const AdCallback& callback);

    engine::Event<> OnInitialized;

private:
    /// A source with its loading cycle.
    struct AdSourceManager {
        void StartLoadingCycle();
        void Shutdown() const;

        std::unique_ptr<CommonAdSource> source;
        engine::RoutineHandle loadingCycle;
    };

    void AddSource(std::unique_ptr<CommonAdSource> source);
    void Configure(const AdSourcesConfiguration& configuration);

    ApiClient _client;
    std::map<CrossPromoAdType, AdSourceManager> _managers;
    bool _isInitialized = false;
};

}  // namespace MorvaneSDK
