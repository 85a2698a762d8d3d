/*
 * Runs the consent form on top of the platform's consent client. Client calls answer through
 * callbacks, so the routines set a flag, make the call and wait frame by frame until the callback
 * clears or sets it. `Initialize` fetches the status, the form is loaded, and then either the
 * initial or the update form is shown. Both end in `FormClosed`, which raises the events and, if
 * there was no error, reports the choice to analytics. That report is held back when analytics has
 * not started yet.
 */
#include "sdk/consent/consent_manager.h"

#include "engine/storage/preferences.h"
#include "platform/services.h"
#include "sdk/core/app_state.h"
#include "sdk/core/init_observer.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

constexpr const char* FORM_NUMBER_KEY = "Morvane.Cmp.FormNum";

platform::IConsentClient& Client() {
    return platform::Get<platform::IConsentClient>();
}

IConsentReports* Reports() {
    return Morvane::ServiceLocator().ResolveInterface<IConsentReports>();
}

void RecordTime(const std::string& name, float startTime, bool isUserDependent) {
    if (auto* observer = Resolve<InitObserver>()) {
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, name, startTime, isUserDependent);
    }
}

}  // namespace

platform::ConsentStatus AdMobConsentManager::ConsentStatus() const {
    return Client().Status();
}

// A choice already obtained can be changed, so it counts as well as one still required; an unknown
// status does not.
bool AdMobConsentManager::IsUserConsentMutable() const {
    return IsUserConsentRequired() || ConsentStatus() == platform::ConsentStatus::Obtained;
}

bool AdMobConsentManager::IsConsentFormAvailable() const {
    // The client is asked only after a load has succeeded.
    return _hasForm && Client().IsConsentFormAvailable();
}

int AdMobConsentManager::FormNumber() {
    return Preferences::GetInt(FORM_NUMBER_KEY, 1);
}

void AdMobConsentManager::SetFormNumber(int value) {
    Preferences::SetInt(FORM_NUMBER_KEY, value);
}

Routine AdMobConsentManager::Initialize() {
    // A second call ends at once, without waiting for the first, and so the handler below is added
    // once.
    if (std::exchange(_isInitialized, true)) co_return;
    const float startTime = Time::Real();
    LogInfo("Start initializing AdMobConsentManager");
    // Delivers what `SendChoice` held back. The handler captures `this`, so the manager must
    // outlive the event.
    Morvane::ModulesInitializer()->OnModuleInitialized.Add([this](ModuleType module) {
        if (module != ModuleType::Analytics || !_heldBackInfo) return;
        if (IConsentReports* reports = Reports()) reports->SendCmpClosed(*_heldBackInfo);
    });
    Client().SetRaiseAdEventsOnMainThread(true);
    co_await UpdateConsentStatus();
    RecordTime("admob_consent_init_time", startTime, false);
}

Routine AdMobConsentManager::UpdateConsentStatus() {
    // The flag goes up before the call, so a callback that comes at once is not missed. A second
    // caller makes no new request and waits for the one under way.
    if (!std::exchange(_isConsentInfoLoading, true)) {
        Client().UpdateConsentInfo(false, std::bind_front(&AdMobConsentManager::OnInitializeConsentInfo, this));
    }
    while (_isConsentInfoLoading) co_await NextFrame{};
}

void AdMobConsentManager::OnInitializeConsentInfo(const Error& error) {
    _isConsentInfoLoading = false;
    if (error) {
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Failed withErrorCode: {} and Message: {}", error->code,
                error->message);
    } else {
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Success with Status: {}", EnumName(ConsentStatus()));
    }
    // Read after a failure too: consent the client already holds as obtained still spares the user
    // the initial form.
    _isInitialFormPassed = ConsentStatus() == platform::ConsentStatus::Obtained;
}

Routine AdMobConsentManager::LoadConsentForm() {
    const float startTime = Time::Real();
    // Taken before the wait, so that later loads record no time.
    const bool isFirstLoad = std::exchange(_isFirstFormLoad, false);
    if (!std::exchange(_isFormLoading, true)) {
        LogInfo("AdMobConsentManager: Start loading consent form");
        Client().LoadConsentForm(std::bind_front(&AdMobConsentManager::OnConsentFormLoaded, this));
    }
    while (_isFormLoading) co_await NextFrame{};
    if (isFirstLoad) RecordTime("admob_consent_form_load_time", startTime, false);
}

void AdMobConsentManager::OnConsentFormLoaded(const Error& error) {
    // Set before the loading flag drops, so whoever waits finds the result in place.
    _hasForm = !error;
    _isFormLoading = false;
    if (error) {
        LogInfo("AdMobConsentManager: OnConsentFormLoaded: Form failed to load: Code: {} Message: {} ConsentStatus: {}",
                error->code, error->message, EnumName(ConsentStatus()));
    } else {
        LogInfo("AdMobConsentManager: OnConsentFormLoaded: Success with ConsentStatus: {}", EnumName(ConsentStatus()));
    }
}

Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (!IsUserConsentRequired() || _isInitialFormPassed) co_return;
    // Joins a load already running in the background, or starts one if none is.
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    // With no form to show, the start of the game is not held up.
    if (!IsConsentFormAvailable()) co_return;

    _formShownAt = Time::Real();
    // The callback marks the form as passed even when it reports an error, so the wait below ends
    // either way.
    Client().ShowPrivacyOptionsForm(std::bind_front(&AdMobConsentManager::OnCloseInitialConsentForm, this));
    while (!_isInitialFormPassed) co_await NextFrame{};
    RecordTime("user_consent_time", _formShownAt, true);
}

void AdMobConsentManager::TryShowUpdateConsentForm() {
    if (auto* runner = Resolve<RoutineRunner>()) runner->Run(ShowUpdateConsentFormEnumerator());
}

Routine AdMobConsentManager::ShowUpdateConsentFormEnumerator() {
    // Stays set until the form closes or the routine gives up below; each way out has to clear it,
    // or no later try would get through.
    if (std::exchange(_isUpdateFormShowing, true)) co_return;
    if (ConsentStatus() == platform::ConsentStatus::Unknown) co_await UpdateConsentStatus();
    if (IsUserConsentMutable()) co_await LoadConsentForm();
    // Asked again because the status may have changed during the load, and because a user with no
    // choice to make skipped it.
    if (!IsUserConsentMutable() || !IsConsentFormAvailable()) {
        _isUpdateFormShowing = false;
        co_return;
    }

    OnConsentFormShowed();
    // Reports the same number that `SendChoice` will use when this form closes, as the number
    // moves on only there.
    if (IConsentReports* reports = Reports()) reports->SendTryShowUpdateCmp(FormNumber());
    _formShownAt = Time::Real();
    Client().ShowPrivacyOptionsForm(std::bind_front(&AdMobConsentManager::OnCloseUpdateConsentForm, this));
}

void AdMobConsentManager::OnCloseInitialConsentForm(const Error& error) {
    _isInitialFormPassed = true;
    FormClosed("AdMobConsentManager: OnCloseInitialConsentForm: ", error);
}

void AdMobConsentManager::OnCloseUpdateConsentForm(const Error& error) {
    _isUpdateFormShowing = false;
    FormClosed(fmt::format("AdMobConsentManager: OnCloseUpdateConsentForm:{}", error ? " " : ""), error);
}

void AdMobConsentManager::FormClosed(std::string_view logPrefix, const Error& error) {
    OnConsentFormClosed();
    OnConsentStatusUpdate();
    const std::string failure = error ? fmt::format("Code: {} Message: {}", error->code, error->message) : "";
    LogInfo("{}{}ConsentStatus: {}", logPrefix, failure, EnumName(ConsentStatus()));
    // A form that failed reports no choice and uses up no number.
    if (!error) SendChoice();
}

void AdMobConsentManager::SendChoice() {
    // The time runs from the moment before the form was shown: shown at 12 and closed at 20.5
    // gives 8.5 seconds.
    CmpInfo info{.Num = FormNumber(), .Time = Time::Real() - _formShownAt};
    if (const auto* utility = Resolve<AppUtility>()) {
        info.TcfString = utility->GetCachedStringValue("IABTCF_TCString");
        info.AdditionalConsents = utility->GetCachedStringValue("IABTCF_AddtlConsent");
    }
    // Moves on whether or not the report can be sent. With nothing stored, the first answer is
    // number 1 and 2 is saved for the next.
    SetFormNumber(info.Num + 1);

    if (!Morvane::ModulesInitializer()->IsModuleInitialized(ModuleType::Analytics)) {
        // Holds one choice; a later one made before analytics starts replaces it.
        _heldBackInfo = info;
    } else if (IConsentReports* reports = Reports()) {
        reports->SendCmpClosed(info);
    }
}

}  // namespace MorvaneSDK
