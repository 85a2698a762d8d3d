/*
 * Passes the settings screen's calls on to the consent manager and the policy service, looking
 * them up at each call, so that an unbound one makes the call do nothing or return false.
 */
#include "sdk/consent/morvane_privacy_policy.h"

#include "sdk/consent/consent_manager.h"
#include "sdk/consent/privacy_policy_service.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

bool MorvanePrivacyPolicy::IsConsentFormAvailable() {
    const auto* consent = Resolve<IConsentManager>();
    return consent && consent->IsConsentFormAvailable();
}

void MorvanePrivacyPolicy::ShowUpdateConsentForm() {
    if (auto* consent = Resolve<IConsentManager>()) consent->TryShowUpdateConsentForm();
}

void MorvanePrivacyPolicy::ShowPrivacyPolicy() {
    if (auto* service = Resolve<IPrivacyPolicyService>()) service->OpenPrivacyPolicyLink();
}

void MorvanePrivacyPolicy::ShowTermsOfUse() {
    if (auto* service = Resolve<IPrivacyPolicyService>()) service->OpenTermsOfUseLink();
}

void MorvanePrivacyPolicy::Setup() {
    // The manager is looked up when initialization starts, not when `Setup` runs. Its event is
    // then passed on to the static one, also for a form that closed with an error.
    Morvane::OnInitializationStarted.Add([] {
        auto* consent = Resolve<IConsentManager>();
        if (!consent) return;
        consent->OnConsentFormClosed.Add([] {
            LogInfo("CMP form closed.");
            OnConsentFormClosed();
        });
    });
}

}  // namespace MorvaneSDK
