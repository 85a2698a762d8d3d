/*
 * Takes a client from `Connecting` to `Connected` by asking for the creative list until there is
 * one, and then hands it to the listeners. An exception on the way ends in `Disconnected`, from
 * where `Connect` can start again.
 */
#include "sdk/crosspromo/api_client.h"

#include "sdk/core/morvane.h"
#include "sdk/core/resources_utility.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

constexpr float FIRST_RETRY_DELAY = 1;
// In seconds, like the first delay: the waits run 1, 2, 4, 8, 16, 32 and then 60 each time.
constexpr float LONGEST_RETRY_DELAY = 60;

}  // namespace

void BaseApiClient::Connect() {
    if (_status == ConnectionStatus::Disconnecting) return LogError("Cannot perform connect while disconnecting.");
    if (_status != ConnectionStatus::Disconnected) return;
    // The status changes before the routine starts, so a second `Connect` can't start another.
    MoveTo(ConnectionStatus::Connecting, Connecting);
    StartTask(*this, MainCycle());
}

Routine BaseApiClient::MainCycle() {
    try {
        const AdSourcesConfiguration configuration = co_await ObtainConfiguration();
        MoveTo(ConnectionStatus::Connected, Connected);
        AdSourcesConfigurationReceived(configuration);
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        MoveTo(ConnectionStatus::Disconnecting, Disconnecting);
        MoveTo(ConnectionStatus::Disconnected, Disconnected);
    }
}

Task<AdSourcesConfiguration> BaseApiClient::ObtainConfiguration() {
    for (float delay = FIRST_RETRY_DELAY;; delay = std::min(delay * 2, LONGEST_RETRY_DELAY)) {
        // Only an empty optional leads to another try. A configuration without creatives counts as
        // an answer, and an exception goes on to `MainCycle`.
        if (auto configuration = co_await GetAdSourcesConfigurationAsync()) co_return std::move(*configuration);
        LogError("[CrossPromo] Failed to get cross-promo promotion data.");
        co_await RealSeconds{delay};
    }
}

void BaseApiClient::MoveTo(ConnectionStatus status, const Event<>& announcement) {
    // Set first, so that listeners who read `Status` see the new one.
    _status = status;
    Guarded(announcement);
}

Task<std::optional<AdSourcesConfiguration>> ApiClient::GetAdSourcesConfigurationAsync() {
    const std::string& chosen = Morvane::Settings()._crossPromoSettings._localCreativesJson;
    co_return AdSourcesConfiguration::Read(
        ResourcesUtility::LoadText(chosen.empty() ? "local_crosspromo_data" : chosen));
}

}  // namespace MorvaneSDK
