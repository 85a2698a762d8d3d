/*
 * Takes the user through privacy at startup and installs the module that does so. `InitializeGDPR`
 * first settles the consent status, then shows the popup, then the consent form. The popup and
 * this service meet in the stored preferences: the accept methods write them, and `ShowGdpr` waits
 * until they say that nothing is left to accept. Without a bound consent manager, the consent
 * steps are skipped.
 */
#include "sdk/consent/privacy_policy_service.h"

#include "engine/storage/preferences.h"
#include "sdk/consent/consent_manager.h"
#include "sdk/core/init_observer.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"
#include "sdk/web/web_presenter.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

constexpr const char* GDPR_KEY = "MorvaneGDPR";
constexpr const char* TCF_GDPR_KEY = "MorvaneTcfGDPR";

const PrivacyPolicySettings& PolicySettings() {
    return Morvane::Settings()._privacyPolicySettings;
}

void Open(const std::string& url) {
    if (IWebPresenter* presenter = Morvane::WebPresenter()) presenter->Show(url);
}

class PrivacyPolicyModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    bool IsModuleNeedToBeInstalled() const override { return Locator().Resolve<PrivacyPolicySettings>() != nullptr; }
    void InstallModule() override { Locator().Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>(); }
    Routine Initialize() override { return Locator().Resolve<IPrivacyPolicyService>()->InitializeGDPR(); }
};

}  // namespace

Routine PrivacyPolicyService::InitializeGDPR() {
    auto* consent = Resolve<IConsentManager>();
    if (consent) {
        // Has to finish before the popup, because `IsTcfGdprNeeded` depends on the status that it
        // fetches.
        co_await consent->Initialize();
        // The form loads while the user reads the popup.
        if (consent->IsUserConsentMutable()) Runner().Run(consent->LoadConsentForm());
    }
    co_await ShowGdpr();
    // Last, since the popup announces this form; it waits for the load started above if that is
    // still running.
    if (consent) co_await consent->ShowInitialConsentForm();
}

Routine PrivacyPolicyService::ShowGdpr() {
    if (!IsPopupNeeded()) co_return;
    LogInfo("Request GDPR");
    // Taken before the popup is loaded, so the recorded time includes the loading.
    const float startTime = InitObserver::CurrentTime();
    const Ref<Object> popup = Instantiate(PolicySettings()._privacyPolicyTemplate.Load());
    while (IsPopupNeeded()) co_await NextFrame{};
    // The popup may already be gone by now.
    if (popup) popup->Destroy();
    Resolve<InitObserver>()->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", startTime, true);
}

bool PrivacyPolicyService::IsGdprAccepted() const {
    return Preferences::GetInt(GDPR_KEY) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return Preferences::GetInt(TCF_GDPR_KEY) != 0;
}

// A user who accepted the policy earlier, with 1 stored for it and 0 for this, sees the popup
// again once there is a consent choice to make. In that case `AcceptPrivacyPolicy` alone does not
// close it.
bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    const auto* consent = Resolve<IConsentManager>();
    return !IsTcfGdprAccepted() && consent && consent->IsUserConsentMutable();
}

void PrivacyPolicyService::AcceptPrivacyPolicy() {
    Preferences::SetInt(GDPR_KEY, 1);
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() {
    Preferences::SetInt(TCF_GDPR_KEY, 1);
}

const std::string& PrivacyPolicyService::PrivacyPolicyLink() const {
    return PolicySettings()._androidPrivacyPolicyLink;
}

const std::string& PrivacyPolicyService::TermsOfUseLink() const {
    return PolicySettings()._androidTermsLink;
}

void PrivacyPolicyService::OpenPrivacyPolicyLink() {
    Open(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink() {
    Open(TermsOfUseLink());
}

void ConfigurePrivacyPolicy(ServiceLocator& locator) {
    locator.AddInstaller<PrivacyPolicyModuleInstaller>();
    // Left unbound, `Resolve<IConsentManager>` finds nothing, and the popup asks for the policy
    // alone.
    if (PolicySettings().UseAdMobConsentForm()) locator.Bind<IConsentManager>().AsSingleton<AdMobConsentManager>();
}

}  // namespace MorvaneSDK
