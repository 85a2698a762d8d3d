#pragma once

#include "engine/core/event.h"
#include "sdk/ads/ad_action_params.h"

namespace MorvaneSDK {

/// The steps of an ad's life, as each layer of the advertising module hands them to the one above.
struct AdEvents {
    using Step = engine::Event<const AdActionParams&>;

    /// Raises every step on `upper` as well, which has to live as long as these events are raised.
    void RelayTo(AdEvents& upper) {
        for (const auto step : {&AdEvents::OnAdRequest, &AdEvents::OnAdRespond, &AdEvents::OnAdTryShow,
                                &AdEvents::OnAdOpened, &AdEvents::OnAdClosed, &AdEvents::OnAdClicked,
                                &AdEvents::OnAdNeeded, &AdEvents::OnAdsFullyWatch, &AdEvents::OnAdImpression}) {
            Relay(this->*step, upper.*step);
        }
    }

    static void Relay(Step& lower, Step& upper) {
        lower.Add([&upper](const AdActionParams& report) { upper(report); });
    }

    Step OnAdRequest;
    Step OnAdRespond;  ///< A load has ended, well or not.
    Step OnAdTryShow;
    Step OnAdOpened;  ///< Also carries the failure to open.
    Step OnAdClosed;
    Step OnAdClicked;
    Step OnAdNeeded;  ///< The game asked whether there is an ad.
    Step OnAdsFullyWatch;
    Step OnAdImpression;
};

}  // namespace MorvaneSDK
