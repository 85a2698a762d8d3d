/*
 * Sets up a source for each enabled ad type, feeds the sources with the creative lists that the
 * client delivers, and routes show and hide requests to them. A received configuration replaces a
 * source's list and restarts its loading cycle, and a loaded creative waits in the source until it
 * is checked out. _managers ties a type to its source and cycle; a type without an entry is
 * answered as having no ad.
 */
#include "sdk/crosspromo/cross_promo_service.h"

#include "sdk/core/morvane.h"
#include "sdk/core/resources_utility.h"
#include "sdk/crosspromo/ad_sources.h"

namespace MorvaneSDK {

using enum AdActionResultType;

void CrossPromoService::Initialize() {
    // The handlers and the sources must be in place before Connect(), since a configuration for a
    // type that is not yet in _managers is logged as missing and skipped.
    _client.AdSourcesConfigurationReceived.Add(std::bind_front(&CrossPromoService::Configure, this));
    _client.Disconnecting.Add([this] {
        LogInfo("[CrossPromoService] Disconnecting.");
        for (const auto& [type, manager] : _managers) manager.Shutdown();
    });

    const CrossPromoSettings& settings = Morvane::Settings()._crossPromoSettings;
    const auto canvas =
        ResourcesUtility::LoadAndInstantiateTemplate<CrossPromoAdViewCanvas>("ui/sdk/CrossPromoAdViewCanvas");
    if (settings.IsAdTypeEnabled(CrossPromoAdType::Banner)) AddSource(std::make_unique<BannerAdsSource>(canvas));
    if (settings.IsAdTypeEnabled(CrossPromoAdType::InGameAds)) AddSource(std::make_unique<InGameAdsSource>());

    _client.Connect();
    OnInitialized();
    _isInitialized = true;
}

void CrossPromoService::AddSource(std::unique_ptr<CommonAdSource> source) {
    source->RelayTo(*this);
    const CrossPromoAdType type = source->Type();
    _managers[type].source = std::move(source);
}

void CrossPromoService::Configure(const AdSourcesConfiguration& configuration) {
    LogInfo("[CrossPromoService] Ad sources configuration data received.");
    for (const CrossPromoAdType type : configuration.AffectedAdTypes()) {
        const auto manager = _managers.find(type);
        if (manager == _managers.end()) {
            LogError("[CrossPromoService] Missing ad source with type '{}'", engine::EnumName(type));
            continue;
        }
        LogInfo("[CrossPromoService] Received data for ad source of type: {}", engine::EnumName(type));
        // Only the queue is replaced. A creative already loaded from the old list stays ready and
        // is the next one to be taken.
        manager->second.source->Configure(type == CrossPromoAdType::Banner ? configuration.Banner
                                                                           : configuration.InGameAds);
        manager->second.StartLoadingCycle();
    }
}

void CrossPromoService::AdSourceManager::StartLoadingCycle() {
    LogInfo("[CrossPromo] [{} Manager] Start loading cycle.", source->Identifier());
    // Two cycles would both fill the source's single slot for the next creative, so the old one is
    // stopped before the new one starts.
    loadingCycle.Stop();
    loadingCycle = engine::StartTask(*source, source->RunLoadingCycleAsync());
}

void CrossPromoService::AdSourceManager::Shutdown() const {
    LogInfo("[CrossPromo] [{} Manager] Shutdown loading cycle.", source->Identifier());
    // Stops the loading only: the creative on screen and the one held ready are left alone.
    loadingCycle.Stop();
}

CommonAdSource* CrossPromoService::GetAdSource(CrossPromoAdType type) const {
    const auto manager = _managers.find(type);
    return manager == _managers.end() ? nullptr : manager->second.source.get();
}

bool CrossPromoService::IsAdShowing(CrossPromoAdType type) const {
    const CommonAdSource* source = GetAdSource(type);
    return source && source->IsShowing();
}

bool CrossPromoService::IsAdAvailable(CrossPromoAdType type) const {
    const CommonAdSource* source = GetAdSource(type);
    return source && source->IsAdAvailable();
}

std::string CrossPromoService::GetPlacementForAdType(CrossPromoAdType type) const {
    const CommonAdSource* source = GetAdSource(type);
    // The placement of the latest show, which stays after the ad has been hidden.
    return source ? source->Placement() : "";
}

void CrossPromoService::ShowAd(CrossPromoAdType type, const std::string& placement, const AdCallback& callback) {
    CommonAdSource* source = GetAdSource(type);
    if (!source) return Answer(callback, Error);
    // A repeated show succeeds without changing anything: if "shop" is asked for while "menu" is
    // showing, the placement stays "menu".
    if (source->IsShowing()) return Answer(callback, Success);
    source->ShowAd(placement, callback);
}

void CrossPromoService::HideAd(CrossPromoAdType type, const AdCallback& callback) {
    CommonAdSource* source = GetAdSource(type);
    if (!source) return Answer(callback, Error);
    // Tested here because the source itself would answer Success when nothing is showing.
    if (!source->IsShowing()) return Answer(callback, NotAvailable);
    source->HideAd(callback);
}

}  // namespace MorvaneSDK
