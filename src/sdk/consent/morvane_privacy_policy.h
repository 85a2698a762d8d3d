#pragma once

#include "engine/core/event.h"

namespace MorvaneSDK {

/// The consent form and the policy pages, for the game's settings screen. What is switched off does nothing.
class MorvanePrivacyPolicy {
public:
    static bool IsConsentFormAvailable();
    static void ShowUpdateConsentForm();
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();

    /// The first form or a later one.
    static inline engine::StaticEvent<> OnConsentFormClosed;

    /// Before the first scene.
    static void Setup();
};

}  // namespace MorvaneSDK
