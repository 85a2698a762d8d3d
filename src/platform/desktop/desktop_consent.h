#pragma once

#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/consent_client.h"
#include "platform/desktop/recorder.h"

namespace platform {

/// The screen of the consent form. It goes away once answered.
class ConsentForm : public engine::Component {
public:
    static void Describe(engine::Fields<ConsentForm>& fields);

    /// Shows what the user chose the last time, if anything.
    void ShowCurrentChoice(std::optional<bool> isGranted);

    engine::Event<bool> OnAnswered;

private:
    void Answer(bool isGranted);

    engine::Ref<engine::Object> grantedNote;
    engine::Ref<engine::Object> refusedNote;
};

/// Asks every user, and keeps the answer in the preferences.
class DesktopConsent : public IConsentClient, public Recorder {
public:
    void SetRaiseAdEventsOnMainThread(bool value) override { Record("SetRaiseAdEventsOnMainThread", value); }
    void UpdateConsentInfo(bool tagForUnderAgeOfConsent, Completion done) override;
    ConsentStatus Status() const override;
    bool IsConsentFormAvailable() const override;
    void LoadConsentForm(Completion done) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;

    /// The user's answer; nothing before the first.
    static std::optional<bool> Choice();
    static void SetChoice(bool isGranted);

    bool isConsentRequired = true;
    std::optional<ClientError> loadError;
    std::optional<ClientError> showError;

private:
    bool _hasInfo = false;
};

}  // namespace platform
