#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/analytics/user/analytics_user_service.h"

namespace MorvaneSDK {

/// Receives the attribution client's answers.
class AppsFlyerListener : public engine::Component, public IConversionSource {
public:
    static constexpr const char* SERVICE_NAME = "AppsFlyer";

    std::string ServiceName() const override { return SERVICE_NAME; }

    /// The client repeats its data at every launch. Only what is new to this install is passed on, sorted by key and
    /// without the advertising ids.
    void onConversionDataSuccess(const std::string& conversionData);
    void onOpenStoreLinkGenerated(const std::string& link) { OnCrossPromoLinkGenerated(link); }

    /// Of the data last passed on, in any run.
    static std::optional<int> LastReceivedConversionHash();

    engine::Event<const std::string&> OnCrossPromoLinkGenerated;
};

}  // namespace MorvaneSDK
