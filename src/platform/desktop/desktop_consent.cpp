/*
 * Keeps the consent answer in the preferences and derives the status from it. Until
 * UpdateConsentInfo has succeeded once, a user who has not answered stays at Unknown. The form
 * passes its answer to the handler added in ShowPrivacyOptionsForm, which stores it before it
 * queues the dismissed callback, so a caller that reads Status there finds Obtained.
 */
#include "platform/desktop/desktop_consent.h"

#include "engine/storage/preferences.h"
#include "platform/desktop/overlay.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* CHOICE_KEY = "IABTCF_TCString";
// No vendor ever reads these, so they need not be in the standard's encoding.
constexpr const char* GRANTED = "local.granted";
constexpr const char* REFUSED = "local.refused";

}  // namespace

void ConsentForm::Describe(Fields<ConsentForm>& fields) {
    fields.Add("grantedNote", &ConsentForm::grantedNote)
        .Add("refusedNote", &ConsentForm::refusedNote)
        .Method("Answer", &ConsentForm::Answer);
}

void ConsentForm::ShowCurrentChoice(std::optional<bool> isGranted) {
    grantedNote->SetActive(isGranted == true);
    // Without an earlier answer the empty optional equals neither value, and both notes are
    // hidden.
    refusedNote->SetActive(isGranted == false);
}

void ConsentForm::Answer(bool isGranted) {
    Owner().Destroy();
    // The handlers are moved into a temporary before they run, so a second answer would reach
    // nobody.
    std::exchange(OnAnswered, {})(isGranted);
}

std::optional<bool> DesktopConsent::Choice() {
    if (!Preferences::Has(CHOICE_KEY)) return std::nullopt;
    // Any stored text but GRANTED counts as a refusal, not as a missing answer.
    return Preferences::GetString(CHOICE_KEY) == GRANTED;
}

void DesktopConsent::SetChoice(bool isGranted) {
    Preferences::SetString("IABTCF_AddtlConsent", "2~");
    Preferences::SetString(CHOICE_KEY, isGranted ? GRANTED : REFUSED);
}

void DesktopConsent::UpdateConsentInfo(bool tagForUnderAgeOfConsent, Completion done) {
    Record("UpdateConsentInfo", tagForUnderAgeOfConsent);
    Later([this, done] {
        // A failed update leaves _hasInfo alone, so an earlier success still counts.
        if (!NetworkError()) {
            _hasInfo = true;
            Preferences::SetInt("IABTCF_gdprApplies", isConsentRequired ? 1 : 0);
        }
        done(NetworkError());
    });
}

ConsentStatus DesktopConsent::Status() const {
    // A stored answer comes first, even when no update has run or isConsentRequired is false.
    if (Choice()) return ConsentStatus::Obtained;
    if (!_hasInfo) return ConsentStatus::Unknown;
    return isConsentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool DesktopConsent::IsConsentFormAvailable() const {
    return Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained;
}

void DesktopConsent::LoadConsentForm(Completion done) {
    Record("LoadConsentForm");
    // Both errors are read when the callback runs, not when the load is asked for.
    Later([this, done] { done(loadError ? loadError : NetworkError()); });
}

void DesktopConsent::ShowPrivacyOptionsForm(Completion dismissed) {
    Record("ShowPrivacyOptionsForm");
    const Ref<ConsentForm> form = showError ? nullptr : OpenOverlay<ConsentForm>("consent_form");
    if (!form) return Later([dismissed, error = showError.value_or(ClientError{1, "No form"})] { dismissed(error); });

    form->ShowCurrentChoice(Choice());
    form->OnAnswered.Add([dismissed](bool isGranted) {
        SetChoice(isGranted);
        Later([dismissed] { dismissed(std::nullopt); });
    });
}

}  // namespace platform
