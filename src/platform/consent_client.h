#pragma once

#include "engine/core/enum.h"
#include "platform/client_error.h"

namespace platform {

NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// The consent-management client. It keeps the user's choice under the standard TCF keys of the shared preferences
/// (see `IAppUtility`).
class IConsentClient {
public:
    virtual ~IConsentClient() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;

    /// Finds out whether this user has to be asked. The status is `Unknown` until that has succeeded once.
    virtual void UpdateConsentInfo(bool tagForUnderAgeOfConsent, Completion done) = 0;
    virtual ConsentStatus Status() const = 0;

    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(Completion done) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
};

}  // namespace platform
